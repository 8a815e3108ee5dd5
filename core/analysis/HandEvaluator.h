#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "analysis/DealerOdds.h"
#include "analysis/DealerOddsSource.h"
#include "analysis/ShoeComposition.h"
#include "rules/HandTotal.h"
#include "rules/SeatAction.h"
#include "state/StrategyTables.h"

namespace kelvane {

// A player's hand as the evaluator follows it: what decides its play and
// its value, and nothing of the order of its cards.
struct PlayerNode {
    int hard = 0;     // sum with every Ace counted 1
    bool ace = false; // holds an Ace
    int cards = 0;    // cards held (1 for a hand just split)
    int pair = 0;     // card value when the hand is two equal cards, else 0
    int hands = 1;    // hands the seat holds; more than 1 after a split

    int Total() const { return TotalOf(hard, ace); }
    bool Soft() const { return IsSoftTotal(hard, ace); }
    PlayerNode With(int value) const;
    // The hand as the play table and the house rules read it.
    TurnHand Turn() const { return TurnHand{Total(), Soft(), cards, cards == 2 ? pair : 0, hands}; }
};

// How the hands are played: the best action at every point (within the house
// rules, as a human may play), or the play table as a computer seat plays it
// (ComputerSeatAction, as the seat play given says).
enum class Policy { Best, Chart };

// Values of one player's hands against one dealer up card, drawn from one
// shoe. The values are in bets and are expectations of the result times "the
// dealer has no blackjack" (so the dealer's blackjack weighs nothing here);
// divide by the chance of no dealer blackjack to condition on the peek.
//
// Stand, hit and double are exact for the composition: every order of cards
// is weighed by what is left at that moment. Splits are exact for the plan
// they play: every split hand is played best for the shoe at the split (or
// by the play table), and every card the other hands take, re-split cards
// included, is out of the shoe when it is drawn (see Split).
class HandEvaluator {
  public:
    // shoe: what is left once the up card and every known card are out.
    HandEvaluator(const AnalysisRules& rules, int upCard, const ShoeComposition& shoe, Policy policy,
                  const StrategyTables* chart = nullptr, SeatPlay seatPlay = SeatPlay::FollowTable);

    // Takes a card out of the shoe (a player's card) or puts it back.
    void Remove(int value);
    void Restore(int value);
    const std::array<int, 12>& counts() const { return counts_; }
    int left() const { return left_; }
    double BlackjackChance() const;

    double Value(const PlayerNode& node);
    double Stand(const PlayerNode& node);
    double Hit(const PlayerNode& node);
    double Double(const PlayerNode& node);
    double Split(const PlayerNode& node);
    double Bust() const { return -(1 - BlackjackChance()); }

    bool DoubleAllowed(const PlayerNode& node) const;
    bool SplitAllowed(const PlayerNode& node) const;
    // The action a computer seat takes with the hand (ComputerSeatAction).
    char SeatActionFor(const PlayerNode& node) const;

  private:
    const DealerOdds& OddsNow();
    double ValueAfter(const PlayerNode& child);
    // action: 'S' or 'H', the better of the two.
    double BestOfStandAndHit(const PlayerNode& node, char& action);
    // The values of one split hand holding a card of the pair, drawing its
    // second card from the shoe as it stands: with any card, and (weighed by
    // its chance) with a card not of the pair.
    struct SplitHandValue {
        double any = 0;
        double notPair = 0;
    };
    SplitHandValue SplitHand(const PlayerNode& single, int card);
    // A split hand's values from the shoe less one and less two further
    // cards of the pair (pairCard_), played as the best play for the shoe
    // as it stands plays it.
    using Later = std::array<double, 2>;
    Later Planned(const PlayerNode& node);
    Later PlannedStand(const PlayerNode& node);
    Later PlannedDraw(const PlayerNode& node, bool doubled);
    Later PlannedBust() const;
    // Chance of a card of the value from the shoe less `out` cards of the pair.
    double ChanceLess(int value, int out) const;
    // The most a hit on the hand can be worth.
    double HitCeiling(const PlayerNode& node);
    uint64_t NodeKey(const PlayerNode& node) const;
    void NeedCards() const;
    // Throws AnalysisError unless the shoe is sure to hold every card that
    // the hands of a split of `card` (up to `hands` of them) and the dealer
    // can draw.
    void SplitHandsFinish(int card, int hands) const;
    // Calls visit(v, chance) for each card value v the shoe holds, with that
    // card taken out of the shoe during the call.
    template <class Visit> void ForEachNextCard(Visit&& visit);

    AnalysisRules rules_;
    int up_;
    Policy policy_;
    const StrategyTables* chart_;
    SeatPlay seatPlay_;
    std::array<int, 12> counts_{};
    int left_ = 0;
    int startLeft_ = 0;
    // Cards taken out since the start, five bits a value.
    uint64_t removedKey_ = 0;
    DealerOddsSource dealer_;
    // Every hand's value and, for the best play, the action that gives it.
    struct Entry {
        double value;
        char action;
    };
    std::unordered_map<uint64_t, Entry> values_;
    int pairCard_ = 0;
    std::unordered_map<uint64_t, Later> planned_;
};

} // namespace kelvane
