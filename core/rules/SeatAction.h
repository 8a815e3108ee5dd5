#pragma once

#include <cstdint>

#include "rules/HandRules.h"

namespace kelvane {

// How the table's computer seats read the play table.
enum class SeatPlay : uint8_t {
    // The table alone: every "D" on two cards is a double and every "P" on a
    // pair a split (up to three hands), whatever the house rules say.
    FollowTable,
    // Within the house rules: a "D" the rules do not allow is a hit (a stand
    // on soft 18 or more), a "P" they do not allow plays the pair's total from
    // the hard or soft rows (A,A is a soft 12, which has no row and hits).
    KeepHouseRules,
};

// The action a computer seat takes with the hand: 'H', 'S', 'D' or 'P', and
// always one the seat can take. cellAt(row) gives the play table's letter for
// a row against the dealer's up card, and '?' for a row outside 2..39 (a hand
// with no row reads row 0). A "P" on a hand that is no pair, or on a seat
// that holds three hands, is a hit; a cell that is none of H, S, D and P
// stands on 17 or more and hits below.
//
// The engine, the analyzer's value of the play table and the simulator all
// play a computer seat through this one function (the engine picks the seat
// play once per turn, hence the form with the play as a template argument).
template <SeatPlay kPlay, class CellAt>
constexpr char ComputerSeatAction(const TurnHand& hand, const PlayRules& rules, CellAt&& cellAt)
{
    char cell = cellAt(PlayTableRow(hand));
    bool pair = hand.pairCard != 0;
    if constexpr (kPlay == SeatPlay::KeepHouseRules) {
        if (cell == 'P' && pair && !SplitAllowed(hand, rules)) {
            TurnHand asTotal = hand;
            asTotal.pairCard = 0;
            cell = cellAt(PlayTableRow(asTotal));
            pair = false;
        }
        if (cell == 'D' && !DoubleAllowed(hand, rules)) {
            cell = hand.soft && hand.total >= 18 ? 'S' : 'H';
        }
    }
    switch (TableAdvice(cell, hand.cards)) {
    case 'H':
        return 'H';
    case 'S':
        return 'S';
    case 'D':
        return 'D';
    case 'P':
        return pair && hand.seatHands < kMostSeatHands ? 'P' : 'H';
    default: {
        // The table's own play reads a dealt pair of Aces here as the 22 of
        // the deal, and stands; within the rules it is the soft 12 it is.
        const bool dealtAces = kPlay == SeatPlay::FollowTable && hand.pairCard == 11;
        return dealtAces || hand.total >= 17 ? 'S' : 'H';
    }
    }
}

template <class CellAt>
constexpr char ComputerSeatAction(const TurnHand& hand, const PlayRules& rules, SeatPlay play, CellAt&& cellAt)
{
    return play == SeatPlay::KeepHouseRules ? ComputerSeatAction<SeatPlay::KeepHouseRules>(hand, rules, cellAt)
                                            : ComputerSeatAction<SeatPlay::FollowTable>(hand, rules, cellAt);
}

} // namespace kelvane
