#pragma once

// The hand whose turn it is, as the play table and the house rules read it.

#include <string>

#include "rules/CountPlay.h"
#include "rules/CountSystem.h"
#include "rules/HandRules.h"
#include "rules/TrueCount.h"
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

// The count the deviations (and a true-count bet ladder) are compared with,
// as the table shows it: the running count for an unbalanced count; else the
// true count at the trainer's resolution and rounding over the cards left in
// the shoe in play, divided back by the count system's scale.
inline int PlayCountOf(const GameState& gs)
{
    return ComparedCount(gs.runningCount, CardsLeftInShoe(gs.shoeSize, gs.nextCard, ShoeDecks(gs)),
                         IsBalanced(gs.strategy.countValues), gs.deviations.countScale,
                         gs.trainerOptions.trueCountResolution, gs.trainerOptions.trueCountRounding);
}

// What the house rules let the hand in turn do besides hit and stand.
inline AllowedActions AllowedActionsOf(const GameState& gs)
{
    return AllowedActionsFor(TurnHandOf(gs), PlayRulesOf(gs.settings), gs.trainerOptions.surrender);
}

// The right play for the hand in turn at the count the table shows: a
// deviation's whose condition holds, a basic surrender entry, or the play
// table's advice (CountedAction). The one judge the tutor, the
// Recommendation, the advisor and a seat playing the deviations call.
inline CountedPlay CountedPlayOf(const GameState& gs)
{
    return CountedAction(PlayRowOf(gs), gs.dealerUpCard, PlayCountOf(gs), PlayAdviceOf(gs), gs.deviations.plays,
                         gs.deviations.surrenders, AllowedActionsOf(gs));
}

} // namespace kelvane
