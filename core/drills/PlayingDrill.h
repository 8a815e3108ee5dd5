#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drills/DrillDeck.h"
#include "engine/Engine.h"
#include "rules/HandKind.h"

namespace kelvane {

// Where the playing drill stands. Idle: nothing dealt yet; Dealing: the deal
// is being shown; Dealt: the message is up and an answer is awaited;
// Verdict: the answer is judged and the lamp blinks.
enum class PlayingDrillPhase : uint8_t { Idle, Dealing, Dealt, Verdict };

// Where the hands come from: the deck file, random two-card hands judged by
// the current play table, or the situations the player got wrong that are
// due again (their hands judged by the current play table too).
enum class DrillHandSource : uint8_t { Deck, Strategy, Mistakes };

inline constexpr int kHandKinds = 3; // HandKind's three kinds

struct KindScore {
    int right = 0;
    int answered = 0;
    bool operator==(const KindScore&) const = default;
};

// The play-table row of a two-card hand: a pair is its value + 28 (A-A 39),
// a soft hand its total + 9 (A7 27), any other its total.
int TwoCardPlayRow(int cardId1, int cardId2);
HandKind KindOfHand(int cardId1, int cardId2);
// "Hard", "Soft", "Pair".
std::string_view HandKindName(HandKind kind);

// The word after "Should've " for an answer letter: "Hit", "Stood",
// "Doubled", "Split"; empty for anything else.
std::string_view ShouldHaveWord(std::string_view answer);
// The message after the answer `letter` to a hand whose right answer is
// `answer`: the hand's message followed by "  You're Right!" or by
// "  Should've " and the right play.
Text VerdictMessage(const Text& message, std::string_view answer, char letter);

// How a hand of the drill is judged: by the play table's cell for its two
// cards against its up card, as the table at the seat judges them. The
// hand's own answer (the drill deck's) counts only where the table has no
// action for the hand (a cell other than H, S, D or P).
struct DrillJudgement {
    std::string answer;     // the right play
    std::string handAnswer; // the answer the hand came with
    // Whether the play table overrules the hand's own answer.
    bool Overrules() const { return answer != handAnswer; }
};
DrillJudgement JudgeDrillHand(const StrategyTables& tables, const DrillHand& hand);

// "Hit", "Stand", "Double", "Split" for an answer letter; none for anything else.
std::optional<Message> ActionWord(std::string_view answer);

// A hand of the given cards judged by the play table; none when the hand is
// a blackjack (nothing to decide) or the table's cell is not one of H, S, D, P.
std::optional<DrillHand> StrategyDrillHand(const StrategyTables& tables, int cardId1, int cardId2, int dealerCard);
// A random such hand: two player cards and an up card drawn uniformly.
DrillHand RandomStrategyHand(const StrategyTables& tables, Random& random);

// The playing drill: deals a prepared hand onto the table (two player cards
// in the drill slots, the dealer's up card and a back), takes the answer
// H, S, D or P and judges it against the hand's answer. No card is counted
// and no statistic changes. What it shows goes into the engine's
// presentation script; the lamp's blinking belongs to the window.
class PlayingDrill {
public:
    explicit PlayingDrill(Engine& engine) : engine_(engine) {}

    // Takes the table for the drill: playing-drill mode, slots bound, table cleared.
    void Open();
    // The 32 hands of the deck file.
    void SetDeck(std::vector<DrillHand> hands) { deck_ = std::move(hands); }
    const std::vector<DrillHand>& deck() const { return deck_; }
    void SetSource(DrillHandSource source) { source_ = source; }
    DrillHandSource source() const { return source_; }
    // The hands of the situations due again, dealt in turn from the front;
    // each leaves the list when it is answered.
    void SetDueHands(std::vector<DrillHand> hands) { due_ = std::move(hands); }
    const std::vector<DrillHand>& dueHands() const { return due_; }
    // Whether Start Drill can deal: hands from the strategy always, from the
    // deck when it holds 32, from the mistakes while any is due.
    bool CanDeal() const;

    // Start Drill and each round after a verdict: draws a hand (records
    // 1..32 equally likely; from the mistakes the first one due) and deals
    // it. Answers false when there is nothing to deal.
    bool DealNext();
    // Deals a given hand (record number 1..32 of the deck, or 0 for a
    // strategy hand).
    void Deal(const DrillHand& hand, int record);
    // The deal has been shown and the message is up: answers are taken.
    void DealShown();
    // An answer "H", "S", "D" or "P" while a hand waits: hides the cards,
    // judges it by the play table (JudgeDrillHand), scores it, and answers
    // the verdict message, which says so when the table overrules the
    // deck's answer. Any other time nothing happens.
    std::optional<Text> Answer(char letter);
    // The verdict has been shown; the next hand may be dealt.
    void VerdictShown();
    // Leaves the table clear; playing-drill mode stays until the next game.
    void Exit();

    PlayingDrillPhase phase() const { return phase_; }
    const DrillHand& hand() const { return hand_; }
    // The judgement of the hand on the table, made when it was dealt.
    const DrillJudgement& judgement() const { return judgement_; }
    int record() const { return engine_.state().curHand; }
    bool lastRight() const { return lastRight_; }
    int playerScore() const { return playerScore_; }
    int houseScore() const { return houseScore_; }
    // Right answers and answers by kind of hand, for the hands that came
    // from the play table.
    const std::array<KindScore, kHandKinds>& kindScores() const { return kindScores_; }

private:
    Engine& engine_;
    std::vector<DrillHand> deck_;
    std::vector<DrillHand> due_;
    bool dealtFromDue_ = false;
    DrillHandSource source_ = DrillHandSource::Deck;
    PlayingDrillPhase phase_ = PlayingDrillPhase::Idle;
    DrillHand hand_;
    DrillJudgement judgement_;
    bool lastRight_ = false;
    int playerScore_ = 0;
    int houseScore_ = 0;
    std::array<KindScore, kHandKinds> kindScores_{};
};

} // namespace kelvane
