#include "analysis/TableDecision.h"

#include <algorithm>

namespace kelvane {

ShoeComposition KnownComposition(const GameState& gs)
{
    const int decks = std::clamp(gs.shoeSize / 52, 1, 8);
    const ShoeComposition full = ShoeComposition::FullShoe(decks);
    ShoeComposition known = full;
    const int dealt = std::min<int>(gs.nextCard - 1, gs.shoeSize);
    for (int p = 1; p <= dealt; ++p) {
        --known.counts[gs.shoe[p].value];
    }
    auto faceDown = [&known](int value) {
        if (value >= 2 && value <= 11) {
            ++known.counts[value];
        }
    };
    if (gs.dealerCardNo == 2) {
        faceDown(gs.dealerCards[2]);
    }
    for (int s = 1; s <= kSeats; ++s) {
        const Seat& seat = gs.seats[s];
        for (int h = 1; h <= std::min<int>(seat.handCount, kHandsPerSeat); ++h) {
            const Hand& hand = seat.hands[h];
            if (hand.doubled != 0 && hand.handTotal != 0) {
                faceDown(hand.handCards[3]);
            }
        }
        if (seat.faceDownCardId[1] != 0) {
            faceDown(CardValue(seat.faceDownCardId[1]));
            faceDown(CardValue(seat.faceDownCardId[2]));
        }
    }
    for (int v = 2; v <= 11; ++v) {
        known.counts[v] = std::clamp(known.counts[v], 0, full.counts[v]);
    }
    return known;
}

std::optional<TableDecision> CurrentTableDecision(const GameState& gs)
{
    if (gs.curSeat < 1 || gs.curSeat > kSeats || gs.curHand < 1 || gs.curHand > kHandsPerSeat || gs.curCardNo < 1 ||
        gs.curCardNo > kMaxHandCards || gs.dealerUpCard < 2 || gs.dealerUpCard > 11) {
        return std::nullopt;
    }
    const Seat& seat = gs.seats[gs.curSeat];
    const Hand& hand = seat.hands[gs.curHand];
    TableDecision decision;
    decision.rules = AnalysisRules::FromSettings(gs.settings, gs.trainerOptions.surrender, gs.trainerOptions.blackjackPays);
    decision.seat = gs.curSeat;
    decision.handNo = gs.curHand;
    decision.upCard = gs.dealerUpCard;
    decision.hand.seatHands = std::clamp<int>(seat.handCount, 1, kHandsPerSeat);
    for (int c = 1; c <= gs.curCardNo; ++c) {
        const int value = hand.handCards[c];
        if (value < 2 || value > 11) {
            return std::nullopt;
        }
        decision.hand.cards.push_back(value);
    }
    decision.known = KnownComposition(gs);
    return decision;
}

std::optional<double> ErrorCosts::Record(const ActionValues& values, char taken)
{
    const std::optional<double> price = PriceOfAction(values, taken);
    if (!price || taken == values.best) {
        return price;
    }
    totalBets += *price;
    ++errors;
    lastPrice = *price;
    lastBest = values.best;
    lastTaken = taken;
    return price;
}

} // namespace kelvane
