#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/Messages.h"

namespace kelvane {

// What the progress history keeps. Times are milliseconds since the Unix
// epoch, UTC; card values are 2..11 (11 the ace); actions are the play
// table's letters 'H', 'S', 'D', 'P'.

// One table session: from Start Game to the next Start Game or the exit.
struct SessionRecord {
    int64_t startedAt = 0;
    std::string rules;        // a short summary, e.g. "6 decks, S17, DAS, 3 hands"
    std::string strategyFile; // the strategy file's name, e.g. "basic.stg"
};

// One decision of a human seat at the table, as the seat saw it.
struct DecisionRecord {
    std::vector<int> playerCards; // values 2..11
    int dealerUp = 0;             // 2..11
    int runningCount = 0;
    int cardsLeft = 0; // cards left in the shoe
    int row = 0;       // the play-table row of the hand
    char advice = 0;   // the right action for the hand at the count (CountedPlayOf)
    char taken = 0;    // the action the player took
    // What an error cost, in bets of the hand, when the analyzer priced it.
    std::optional<double> costInBets;
    // The count decided the judgement: the advice came from an index play,
    // or the action taken was an index play's where its count did not hold.
    // A wrong decision is then an index error, else a basic-strategy one.
    bool indexPlay = false;

    bool operator==(const DecisionRecord&) const = default;
};

// One bet of a human seat.
struct BetRecord {
    int runningCount = 0;
    int advisedUnits = 0; // the bet ladder's units for the count
    double unitsBet = 0;  // the bet in betting units

    bool operator==(const BetRecord&) const = default;
};

// One finished round: the human seats' bets and decisions in the order made.
struct RoundRecord {
    std::vector<DecisionRecord> decisions;
    std::vector<BetRecord> bets;
    int64_t endedAt = 0;
    int hands = 0; // human hands played to the end, splits included

    bool operator==(const RoundRecord&) const = default;
};

// One run of the counting drill.
struct CountingDrillRun {
    int decks = 0;
    int64_t ms = 0;
    std::optional<bool> right; // set when the count was asked
    bool dealtByHand = false;
    int64_t at = 0; // when it ended; 0: when it is recorded
};

// One answer of the playing drill; right when answer == given.
struct PlayingDrillAnswer {
    int row = 0;
    int dealerUp = 0;
    char answer = 0; // the play table's action
    char given = 0;  // the action the player chose
    std::string source; // where the hand came from: "deck", "strategy", "mistakes"
    int64_t at = 0;     // when it was answered; 0: when it is recorded
};

// One answer of the deck-estimation drill.
struct EstimationAnswer {
    int cardsInTray = 0;
    int decks = 0;
    double answeredDecksLeft = 0;
    double decksLeft = 0; // the true figure, not rounded
    int64_t ms = 0;
    int64_t at = 0; // when it was answered; 0: when it is recorded
};

// Right when the answer is the true figure rounded to the nearest half deck
// (within a quarter deck of it, to allow for the answer's own rounding).
bool EstimationRight(double answeredDecksLeft, double decksLeft);

// One answer of the running-to-true-count drill; right when answered == expected.
struct TrueCountAnswer {
    int runningCount = 0;
    double decksLeft = 0;
    int expected = 0;
    int answered = 0;
    int64_t ms = 0;
    int64_t at = 0; // when it was answered; 0: when it is recorded
};

// One answer of the deviations drill: a two-card hand against the up card
// at a count (row and dealerUp as the play table reads them), or the
// insurance question (row kInsuranceSituationRow of drills/DeviationDrill.h,
// dealerUp 11); right when
// given == answer. The count is the one compared with the indexes; when the
// question showed a running count and decks left, those too.
struct DeviationDrillAnswer {
    int row = 0;
    int dealerUp = 0;
    int count = 0;
    std::optional<int> runningCount;
    double decksLeft = 0;
    char answer = 0; // 'H', 'S', 'D', 'P', 'R'; 'I' or 'N' for insurance
    char given = 0;
    int64_t ms = 0;
    int64_t at = 0; // when it was answered; 0: when it is recorded

    bool operator==(const DeviationDrillAnswer&) const = default;
};

// One finished (or cancelled) run of the Simulation window: what was played
// and what it gave, so that strategies and rules can be compared later.
// Money figures are in betting units of unitDollars dollars, per round.
struct SimulationRunRecord {
    int64_t id = 0; // given by the history
    int64_t at = 0; // when it ended; 0: when it is recorded
    std::string rules;        // the same summary as a session's
    std::string strategyFile;
    std::string seats;        // one letter a seat: F flat, C by the count, - empty
    int64_t rounds = 0;       // rounds played
    bool interrupted = false; // cancelled before the rounds asked
    double unitDollars = 1;
    double roundsPerHour = 100;
    double bankrollDollars = 0;
    double minBet = 1; // the spread, in units
    double maxBet = 1;
    double kelly = 1;
    double evPerRound = 0;
    double evStderr = 0;
    double sdPerRound = 0;
    double sdStderr = 0;
    double rorPct = 0; // for ever, with the bankroll
    double rorStderrPct = 0;
    std::optional<double> tripHours;
    std::optional<double> tripRorPct; // the simulated trips
    std::optional<double> tripRorStderrPct;
    std::string bestRamp; // "tc:units" pairs, "-10:1 -9:1 ... 10:8"
    double bestEvPerRound = 0;
    double bestSdPerRound = 0;

    bool operator==(const SimulationRunRecord&) const = default;
};

// A hand against an up card: a play-table row (2..39) and the dealer's up
// card (2..11).
struct Situation {
    int row = 0;
    int dealerUp = 0;

    auto operator<=>(const Situation&) const = default;
};

// "hard 12 against 3", "soft 18 (A7) against 10", "pair 8-8 against Ace",
// "insurance against Ace".
Text SituationText(Situation situation);

// The figures of one period (a session or a UTC day).
struct PeriodSummary {
    int64_t sessionId = 0; // 0 for a day
    int64_t start = 0;     // the session's start, or the day's midnight UTC
    int64_t end = 0;       // the session's end (0 while open), or the day's end
    std::string rules;        // sessions only
    std::string strategyFile; // sessions only
    int rounds = 0;
    int hands = 0;
    int decisions = 0;
    int playingErrors = 0; // basic-strategy errors
    int indexErrors = 0;   // errors of decisions an index play decided
    int bets = 0;
    int bettingErrors = 0; // bets more than half a unit away from the advised units, as the tutor judges
    int pricedErrors = 0;  // playing errors with a price
    double costInBets = 0; // summed over the priced errors

    // Percentages 0..100; nothing when there was nothing to judge.
    [[nodiscard]] std::optional<double> playingAccuracy() const;
    [[nodiscard]] std::optional<double> bettingAccuracy() const;
    // Accuracy counts both kinds of playing error; the rates are apart:
    // basic-strategy errors, and index errors.
    [[nodiscard]] std::optional<double> errorsPer100Hands() const;
    [[nodiscard]] std::optional<double> indexErrorsPer100Hands() const;
};

// Counting drill runs of one deck count on one UTC day.
struct DrillSummary {
    int64_t day = 0; // midnight UTC
    int decks = 0;
    int runs = 0;
    // The runs that tell the pace of counting: dealt by hand (Hit, not at a
    // set speed) and answered right. The average time is theirs alone.
    int timedRuns = 0;
    double averageMs = 0;
    int asked = 0; // runs whose count was asked
    int right = 0;

    // 0..100; nothing when no count was asked.
    [[nodiscard]] std::optional<double> shareRight() const;
};

// Answers of a question drill (playing, estimation, true count) on one UTC day.
struct AnswerSummary {
    int64_t day = 0; // midnight UTC
    int answers = 0;
    int right = 0;
    double averageMs = 0; // 0 when the drill keeps no times

    [[nodiscard]] std::optional<double> shareRight() const;
};

// How often a situation was played wrong, at the table and in the playing
// drill together.
struct MistakeSummary {
    Situation situation;
    int wrong = 0;
    int total = 0;

    bool operator==(const MistakeSummary&) const = default;
};

} // namespace kelvane
