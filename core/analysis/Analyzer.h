#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/DealerOdds.h"
#include "analysis/ShoeComposition.h"
#include "rules/Deviation.h"
#include "rules/SeatAction.h"
#include "state/StrategyTables.h"

namespace kelvane {

// A hand at a decision: its card values in the order dealt and the number of
// hands its seat holds (more than one once the seat has split).
struct DecisionHand {
    std::vector<int> cards;
    int seatHands = 1;
};

// The value in bets of each action the house rules allow for a hand, for the
// shoe the player can know, given that the dealer has looked under a ten or
// an Ace and found no blackjack. Values count the whole result of the
// action: a double's doubled stake, a split's two or three hands.
//
// Early surrender against a ten or an Ace comes before that look: then
// every value is before it (a dealer's blackjack takes the bet, and no more,
// whatever the action; surrender is -0.5 whatever the hole card).
struct ActionValues {
    double stand = 0;
    double hit = 0;
    std::optional<double> doubleDown; // when the rules allow a double
    std::optional<double> split;      // when the rules allow a split and the shoe
                                      // holds cards enough for the split hands
    std::optional<double> surrender;  // when the rules allow surrender: -0.5
    bool beforePeek = false;          // the values are before the dealer's look
    char best = 'S';                  // 'H', 'S', 'D', 'P' or 'R'

    // The value of an action ('H', 'S', 'D', 'P', 'R'); nothing for one the
    // rules do not allow.
    std::optional<double> Value(char letter) const;
    double BestValue() const { return *Value(best); }
};

// The four values of one decision. known: the shoe less every card the player
// has seen (the up card and the hand's own cards included; the hole card is
// still in it). Stand, hit and double are exact; a split is valued as
// HandEvaluator describes. Throws AnalysisError for a shoe that is empty or
// runs out before the round can end, and for a hand the table cannot hold.
ActionValues AnalyzeDecision(const AnalysisRules& rules, const DecisionHand& hand, int upCard,
                             const ShoeComposition& known);

// What an action cost, in bets: the best action's value less the value of the
// action taken (0 when the best action was taken). Nothing when the action is
// not among the values.
std::optional<double> PriceOfAction(const ActionValues& values, char letter);

// The expected result of a round per initial bet, off the top of the shoe,
// for one seat. ChartRoundValue plays the play table as a computer seat of
// the engine plays it with the seat play given (ComputerSeatAction): within
// the house rules, or every "D" on two cards a double and every "P" on a pair
// a split (up to three hands) whatever the rules; when the rules allow
// surrender it surrenders the hands of the surrender entries given (basic
// strategy's) on their first two cards. BestRoundValue plays the
// composition-dependent best action of every decision within the house
// rules, surrender included. Both pay a blackjack as the rules say. The
// house edge is the negative of either.
double ChartRoundValue(const AnalysisRules& rules, const StrategyTables& chart, SeatPlay seatPlay,
                       const ShoeComposition& shoe, std::span<const SurrenderEntry> surrenders = {});
double BestRoundValue(const AnalysisRules& rules, const ShoeComposition& shoe);

// The dealer's odds for every up card 2..11 (index 2..11) after the peek,
// from a shoe that still holds the up card.
std::array<DealerOdds, 12> DealerOddsByUpCard(const ShoeComposition& shoe, bool hitsSoft17);

} // namespace kelvane
