#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "drills/QuestionDrill.h"
#include "rules/CountPlay.h"
#include "rules/HandRules.h"
#include "rules/TableRules.h"
#include "rules/TrueCount.h"
#include "state/Deviations.h"
#include "state/Random.h"
#include "state/StrategyTables.h"
#include "text/Messages.h"

namespace kelvane {

struct GameState;

// What the deviations drill judges by: the strategy's play table and its
// deviations, the house rules that say what a hand may do, and how the
// count is compared (balanced or not, the count system's scale, the true
// count's resolution and rounding) in a shoe of so many decks.
struct DeviationDrillRules {
    StrategyTables tables;
    Deviations deviations;
    PlayRules play;
    SurrenderRule surrender = SurrenderRule::None;
    bool balanced = true;
    int scale = 1;
    TrueCountResolution resolution = TrueCountResolution::HalfDeck;
    TrueCountRounding rounding = TrueCountRounding::Floor;
    int decks = 6;
};

// The table's: its strategy, deviations, house rules and true count options.
DeviationDrillRules DeviationDrillRulesOf(const GameState& gs);

// What a question turns on: the cell of a deviation or of a surrender entry
// (its play-table row and up card, and the count its index sits at), or the
// insurance index.
struct DeviationTarget {
    bool insurance = false;
    int row = 0;     // the play-table row; 0 for insurance
    int upCard = 11; // 2..11
    int index = 0;   // the deviation's or the insurance index; 0 for a surrender entry
    int deviation = -1; // the deviation's place in the list, or -1
    int surrender = -1; // the surrender entry's place in its list, or -1

    bool operator==(const DeviationTarget&) const = default;
};

// The targets the drill asks about: every deviation whose hand can be dealt
// as two cards and whose cell the play table holds (a surrender one only
// when the rules allow surrender), the insurance index when there is one,
// and the surrender entries when the rules allow surrender.
std::vector<DeviationTarget> DeviationTargets(const DeviationDrillRules& rules);

// The counts a target is asked at: the index, one below and one above it,
// and three below and above, so that both sides of it are asked.
std::vector<int> CountsAround(int index);

// One question: the hand (card values 2..11; a ten is 10), the dealer's up
// card and the count compared. shownRunning: the count is shown as a
// running count with the decks left (halfDecksLeft), for the student to
// turn into the compared count; else as the compared count itself.
struct DeviationQuestion {
    DeviationTarget target;
    int card1 = 10;
    int card2 = 6;
    int count = 0;
    bool shownRunning = false;
    int runningCount = 0;
    int halfDecksLeft = 2;

    bool operator==(const DeviationQuestion&) const = default;
};

// The right answer and the rule that gives it: 'H', 'S', 'D', 'P' or 'R' for a
// play (CountedAction's, with the play table and the deviations), 'I' or 'N'
// for insurance (TakeInsurance). rule: the index named, "16 against 10
// stands at a true count of 0 or more".
struct DeviationJudgement {
    char answer = 'H';
    int count = 0;    // the count compared
    CountedPlay play; // for a play
    Text rule;
};
DeviationJudgement JudgeDeviationQuestion(const DeviationDrillRules& rules, const DeviationQuestion& question);

// The sentence of a deviation: "16 against 10 stands at a true count of 0
// or more" ("running count" for an unbalanced count).
Text DeviationRuleText(const Deviation& deviation, bool balanced);

// Which questions a session asks: every target, or only those of the
// situations the student missed that are due again.
enum class DeviationChoice : uint8_t { All, Missed };

// A play-table row and up card missed before and due again; an insurance
// question is the row kInsuranceSituationRow against an Ace.
struct MissedCell {
    int row = 0;
    int upCard = 0;
    bool operator==(const MissedCell&) const = default;
};
inline constexpr int kInsuranceSituationRow = 40;
// The situation a target is kept under in the mistakes' boxes.
MissedCell CellOf(const DeviationTarget& target);

// The deviations drill: a two-card hand, the dealer's up card and a count;
// the student plays it (H, S, D, P, R) or answers the insurance question (I,
// N); each answer is judged by the same judge as the table, timed and
// scored, and a session of questions ends with its score.
class DeviationDrill {
public:
    static constexpr int kDefaultQuestions = 10;

    struct Verdict {
        bool right = false;
        char given = 0;
        DeviationJudgement judgement;
        int64_t ms = 0;
    };

    DeviationDrill(DeviationDrillRules rules, uint64_t seed, int questions = kDefaultQuestions);

    // The questions asked: every target, or the missed cells given.
    void Choose(DeviationChoice choice, std::vector<MissedCell> missed = {});
    // Whether the count is shown as a running count and decks left (for a
    // balanced count; an unbalanced one always shows its running count).
    void ShowRunningCount(bool running);

    // Whether there is anything to ask (no targets: nothing; the missed
    // ones: none due).
    [[nodiscard]] bool HasQuestions() const { return !pool_.empty(); }
    [[nodiscard]] const DeviationQuestion& question() const { return question_; }
    [[nodiscard]] DeviationChoice choice() const { return choice_; }
    [[nodiscard]] bool runningShown() const { return question_.shownRunning; }
    [[nodiscard]] const DeviationDrillRules& rules() const { return rules_; }
    // Every (target, count) a session draws from.
    [[nodiscard]] const std::vector<std::pair<DeviationTarget, int>>& pool() const { return pool_; }

    // An answer to the question asked: 'H', 'S', 'D', 'P', 'R' for a play,
    // 'I' or 'N' for insurance; nothing for another letter or when no
    // question waits.
    std::optional<Verdict> Answer(char letter, int64_t ms);
    bool Next();
    void Restart();

    [[nodiscard]] QuestionDrillState state() const { return session_.state(); }
    [[nodiscard]] int questions() const { return session_.questions(); }
    [[nodiscard]] int questionNumber() const { return session_.questionNumber(); }
    [[nodiscard]] const QuestionScore& score() const { return session_.score(); }
    [[nodiscard]] const std::optional<Verdict>& lastVerdict() const { return verdict_; }

    // Sets the question asked (tests and scenes); refused while none waits.
    bool SetQuestion(const DeviationQuestion& question);
    // A question of the target at the count, its hand and shown count drawn.
    DeviationQuestion MakeQuestion(const DeviationTarget& target, int count);

private:
    void Ask();
    void FillPool();

    DeviationDrillRules rules_;
    QuestionSession session_;
    Random random_;
    DeviationChoice choice_ = DeviationChoice::All;
    std::vector<MissedCell> missed_;
    bool running_ = false;
    std::vector<std::pair<DeviationTarget, int>> pool_;
    DeviationQuestion question_;
    bool asked_ = false; // a question waits for its answer
    std::optional<Verdict> verdict_;
};

} // namespace kelvane
