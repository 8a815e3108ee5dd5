#pragma once

#include <cstdint>
#include <optional>

#include "analysis/Analyzer.h"
#include "state/GameState.h"

namespace kelvane {

// A human seat's decision as the table shows it: the rules, the hand, the up
// card and the shoe the player can know.
struct TableDecision {
    AnalysisRules rules;
    DecisionHand hand;
    int upCard = 0;
    ShoeComposition known;
    int seat = 0;
    int handNo = 0;

    bool operator==(const TableDecision& other) const
    {
        return hand.cards == other.hand.cards && hand.seatHands == other.hand.seatHands && upCard == other.upCard &&
               known == other.known && seat == other.seat && handNo == other.handNo;
    }
};

// The shoe less every card shown since the last shuffle, at a seat's turn:
// every card dealt from the shoe is out except those still face down (the
// dealer's hole card, doubled hands' cards not yet turned, the first two
// cards of the hands-down game). After a shuffle in the middle of a round
// the cards still face down may come from the old shoe; no value is ever
// counted below none or above a full shoe.
ShoeComposition KnownComposition(const GameState& gs);

// The decision of the current seat's current hand (curSeat, curHand,
// curCardNo), read while the engine waits for that seat's action. Nothing
// when the cursor holds no hand to decide.
std::optional<TableDecision> CurrentTableDecision(const GameState& gs);

// The price of the errors of the human seats: each action that differs from
// the best action costs the best action's value less the value of the action
// taken, in bets of the hand.
struct ErrorCosts {
    double totalBets = 0; // summed over the errors recorded
    int32_t errors = 0;   // actions that differed from the best action
    // The last error: its price and the two actions.
    std::optional<double> lastPrice;
    char lastBest = 0;
    char lastTaken = 0;

    // Prices the action taken at a decision with these values; answers the
    // price (0 for the best action), or nothing for an action without a value.
    std::optional<double> Record(const ActionValues& values, char taken);
    void Clear() { *this = ErrorCosts{}; }
};

} // namespace kelvane
