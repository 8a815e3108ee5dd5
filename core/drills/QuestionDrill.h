#pragma once

#include <cstdint>
#include <string>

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

// "2.3 s": a time in seconds to the tenth, rounded down.
std::string SecondsText(int64_t ms);
// "Score: 3 of 4 right (75%), 2.1 s an answer"; "Score: none yet" before the first.
std::string ScoreText(const QuestionScore& score);
// "1 deck", "0.5 decks", "4.5 decks".
std::string DecksText(int halfDecks);
// How a true count comes out: "-7 / 2 = -3.5, floor: -4"; the quotient to two
// places where it does not end sooner ("5 / 1.5 = 3.33, nearest: 3").
std::string TrueCountWorking(int runningCount, int halfDecksLeft, const char* roundingName, int trueCount);

} // namespace kelvane
