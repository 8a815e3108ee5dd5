#pragma once

#include <cstdint>
#include <string>

#include "rules/TrueCount.h"
#include "text/Messages.h"

namespace kelvane {

// Where a short question drill stands: a question waits for its answer
// (Asking), the answer has been judged (Judged), or the session's last
// answer has been judged (Finished).
enum class QuestionDrillState : uint8_t { Asking, Judged, Finished };

// The score of a session of questions: how many were answered, how many
// right, and the time they took (each answer's time is measured by whoever
// shows the question, from showing it to the answer).
struct QuestionScore {
    int answered = 0;
    int right = 0;
    int64_t totalMs = 0;

    void Add(bool isRight, int64_t ms)
    {
        ++answered;
        right += isRight ? 1 : 0;
        totalMs += ms < 0 ? 0 : ms;
    }
    // Whole percent, rounded down; 0 before the first answer.
    [[nodiscard]] int percentRight() const { return answered == 0 ? 0 : right * 100 / answered; }
    [[nodiscard]] int64_t averageMs() const { return answered == 0 ? 0 : totalMs / answered; }

    bool operator==(const QuestionScore&) const = default;
};

// A session of a set number of questions, as the question drills keep it:
// where it stands and its score. A question is asked, judged (Judge), and
// followed by the next (Next) until the last is judged; Restart begins again.
class QuestionSession {
public:
    explicit QuestionSession(int questions) : questions_(questions < 1 ? 1 : questions) {}

    [[nodiscard]] QuestionDrillState state() const { return state_; }
    [[nodiscard]] bool asking() const { return state_ == QuestionDrillState::Asking; }
    [[nodiscard]] int questions() const { return questions_; }
    // The question being asked or last judged, 1-based.
    [[nodiscard]] int questionNumber() const { return score_.answered + (asking() ? 1 : 0); }
    [[nodiscard]] const QuestionScore& score() const { return score_; }

    // Scores the answer to the question asked; false when none is asked.
    bool Judge(bool right, int64_t ms)
    {
        if (!asking()) {
            return false;
        }
        score_.Add(right, ms);
        state_ = score_.answered >= questions_ ? QuestionDrillState::Finished : QuestionDrillState::Judged;
        return true;
    }
    // After a verdict short of the last: a question is asked again.
    bool Next()
    {
        if (state_ != QuestionDrillState::Judged) {
            return false;
        }
        state_ = QuestionDrillState::Asking;
        return true;
    }
    void Restart()
    {
        score_ = {};
        state_ = QuestionDrillState::Asking;
    }

private:
    int questions_;
    QuestionDrillState state_ = QuestionDrillState::Asking;
    QuestionScore score_;
};

// What a question drill's Next button does: after the last verdict a new
// session begins, after any other the next question is asked. False when
// neither (a question is still waiting for its answer).
template <class Drill> bool GoOn(Drill& drill)
{
    if (drill.state() == QuestionDrillState::Finished) {
        drill.Restart();
        return true;
    }
    return drill.Next();
}

// "2.3 s": a time in seconds to the tenth, rounded down.
Text SecondsText(int64_t ms);
// "Score: 3 of 4 right (75%), 2.1 s an answer"; "Score: none yet" before the first.
Text ScoreText(const QuestionScore& score);
// "1 deck", "0.5 decks", "4.5 decks".
Text DecksText(int halfDecks);
// How a true count comes out: "-7 / 2 = -3.5, floor: -4"; the quotient to two
// places where it does not end sooner ("5 / 1.5 = 3.33, nearest: 3").
Text TrueCountWorking(int runningCount, int halfDecksLeft, TrueCountRounding rounding, int trueCount);

} // namespace kelvane
