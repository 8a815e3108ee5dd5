#pragma once

// The hand whose turn it is, as the play table and the house rules read it.

#include <string>

#include "rules/HandRules.h"
#include "state/GameState.h"

namespace kelvane {

inline TurnHand TurnHandOf(const GameState& gs)
{
    const Seat& seat = gs.seats[gs.curSeat];
    const Hand& h = seat.hands[gs.curHand];
    TurnHand turn;
    turn.cards = gs.curCardNo;
    turn.pairCard = gs.curCardNo == 2 && h.handCards[1] == h.handCards[2] ? h.handCards[1] : 0;
    turn.soft = seat.softAces != 0;
    // A dealt pair of Aces holds 22 until its next card: a soft 12.
    turn.total = turn.pairCard == 11 ? 12 : h.handTotal;
    turn.seatHands = seat.handCount;
    return turn;
}

// The play table's letter at a row for the dealer's up card; '?' for a row
// or cell the table does not hold.
inline char PlayTableCell(const GameState& gs, int row)
{
    const int up = gs.dealerUpCard;
    if (row < kFirstPlayRow || row > kLastPlayRow || up < 2 || up > 11) {
        return '?';
    }
    const std::string& cell = gs.strategy.playStrategy[up][row];
    return cell.size() == 1 ? cell[0] : '?';
}

// The play table's row and advice for the hand whose turn it is.
inline int PlayRowOf(const GameState& gs) { return PlayTableRow(TurnHandOf(gs)); }
inline char PlayAdviceOf(const GameState& gs) { return TableAdvice(PlayTableCell(gs, PlayRowOf(gs)), gs.curCardNo); }

} // namespace kelvane
