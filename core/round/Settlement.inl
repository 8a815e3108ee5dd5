#pragma once

// Member definitions of the round; engine/Engine.cpp compiles them once for
// each engine.

#include <algorithm>
#include <cmath>

namespace kelvane {

template <class... Listeners>
void Round<Listeners...>::SettleHands()
{
    if (gs_.dealerTotal > 21) {
        gs_.dealerResult = Message::DealerBusted;
    }
    Tell(event::DealerSettles{});
    const int dealer = gs_.dealerTotal;
    for (int s = 1; s <= kSeats; ++s) {
        gs_.curSeat = static_cast<int16_t>(s);
        if (IsOccupied(s)) {
            Seat& seat = gs_.seats[s];
            const int hands = seat.handCount;
            for (int h = 1; h <= hands; ++h) {
                gs_.curHand = static_cast<int16_t>(h);
                Hand& current = seat.hands[h];
                if (current.handTotal == 0) {
                    continue;
                }
                // A dealt pair of Aces that was never played still holds 22: it is a 12.
                if (current.handTotal == 22 && current.cardCount == 2 && current.handCards[1] == 11 &&
                    current.handCards[2] == 11) {
                    current.handTotal = 12;
                }
                const int total = current.handTotal;
                const bool doubled = current.doubled != 0;
                if (total >= 22) {
                    gs_.handResult = Message::HandBust;
                    gs_.resultFactor = -1;
                    gs_.resultSound = Sound::Bust;
                    gs_.resultSoundDelay = 10;
                } else if (dealer <= 21 && total < dealer) {
                    gs_.handResult = doubled ? Message::HandDoubledLoss : Message::HandLose;
                    gs_.resultFactor = doubled ? -2 : -1;
                    gs_.resultSound = doubled ? Sound::DoubleLoss : Sound::Lose;
                    gs_.resultSoundDelay = doubled ? 15 : 5;
                } else if (dealer <= 21 && total == dealer) {
                    gs_.handResult = Message::HandPush;
                    gs_.resultFactor = 0;
                    gs_.resultSound = Sound::Push;
                    gs_.resultSoundDelay = 15;
                } else {
                    gs_.handResult = doubled ? Message::HandDoubledWin : Message::HandWin;
                    gs_.resultFactor = doubled ? 2 : 1;
                    gs_.resultSound = doubled ? Sound::DoubleWin : Sound::Win;
                    gs_.resultSoundDelay = doubled ? 20 : 5;
                }
                PayHand();
            }
        }
        Tell(event::SeatSettled{});
    }
}

template <class... Listeners>
void Round<Listeners...>::PayHand()
{
    Seat& seat = gs_.seats[gs_.curSeat];
    Hand& current = seat.hands[gs_.curHand];
    const int visibleCards = std::min<int>(current.cardCount, kCardSlots);
    Tell(event::HandSettling{});
    WithdrawActions();
    if (gs_.curHand == 1 && gs_.settings.seatType[gs_.curSeat] == SeatKind::Computer && gs_.settings.handsDown != 0 &&
        seat.hasSplit == 0) {
        RevealFaceDownCards();
    }
    if (current.doubled != 0) {
        Tell(event::DoubleCardTurned{});
        CountCard(current.handCards[3]);
    }
    seat.bankroll += gs_.resultFactor * static_cast<double>(seat.bet);
    Tell(event::HandSettled{visibleCards});
    if (gs_.curHand == seat.handCount) {
        seat.seatDone = 1;
    }
    current.handTotal = 0;
}

} // namespace kelvane
