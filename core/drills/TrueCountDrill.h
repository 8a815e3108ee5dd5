#pragma once

#include <cstdint>
#include <optional>

#include "drills/QuestionDrill.h"
#include "rules/TrueCount.h"
#include "state/Random.h"

namespace kelvane {

// The running-to-true-count drill: a running count and the decks left in the
// shoe (a whole number of steps of the resolution); what is the true count,
// rounded as set? A session is a set number of questions; each answer is
// judged and timed and the session scored.
class TrueCountDrill {
public:
    static constexpr int kDefaultQuestions = 10;

    struct Verdict {
        bool right = false;
        int given = 0;
        int expected = 0;
        int64_t ms = 0;
    };

    TrueCountDrill(int decks, TrueCountResolution resolution, TrueCountRounding rounding, uint64_t seed,
                   int questions = kDefaultQuestions);

    std::optional<Verdict> Answer(int trueCount, int64_t ms);
    bool Next();
    void Restart();
    // Another shoe size or way of counting: a new session.
    void Set(int decks, TrueCountResolution resolution, TrueCountRounding rounding);

    [[nodiscard]] QuestionDrillState state() const { return session_.state(); }
    [[nodiscard]] int decks() const { return decks_; }
    [[nodiscard]] TrueCountResolution resolution() const { return resolution_; }
    [[nodiscard]] TrueCountRounding rounding() const { return rounding_; }
    [[nodiscard]] int runningCount() const { return runningCount_; }
    [[nodiscard]] int halfDecksLeft() const { return halfDecksLeft_; }
    [[nodiscard]] double decksLeft() const { return halfDecksLeft_ / 2.0; }
    [[nodiscard]] int expected() const { return TrueCountFor(runningCount_, halfDecksLeft_, rounding_); }
    [[nodiscard]] int questions() const { return session_.questions(); }
    // The question being asked or last judged, 1-based.
    [[nodiscard]] int questionNumber() const { return session_.questionNumber(); }
    [[nodiscard]] const QuestionScore& score() const { return session_.score(); }
    [[nodiscard]] const std::optional<Verdict>& lastVerdict() const { return verdict_; }

    // Sets the question asked (tests and scenes); refused while no question
    // waits or when the decks left are not a step of the resolution within
    // the shoe.
    bool SetQuestion(int runningCount, int halfDecksLeft);
    // The running counts asked lie within -limit..+limit.
    [[nodiscard]] int countLimit() const;

private:
    void Ask();
    [[nodiscard]] int step() const { return resolution_ == TrueCountResolution::FullDeck ? 2 : 1; }
    [[nodiscard]] int mostHalfDecks() const;

    int decks_;
    TrueCountResolution resolution_;
    TrueCountRounding rounding_;
    QuestionSession session_;
    Random random_;
    int runningCount_ = 0;
    int halfDecksLeft_ = 2;
    std::optional<Verdict> verdict_;
};

} // namespace kelvane
