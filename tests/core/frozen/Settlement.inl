#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

#include <algorithm>
#include <cmath>

namespace kelvane::frozen {

namespace {

// A total with the result beside it ("21 Push"), or the total alone.
Text ResultText(Message result, int total)
{
    if (result == Message::Verbatim) {
        return Text(std::to_string(total) + " ");
    }
    return Text(result, {std::to_string(total)});
}

} // namespace

template <bool kScripted>
void BasicEngine<kScripted>::SettleHands()
{
    if (gs_.dealerTotal > 21) {
        gs_.dealerResult = Message::DealerBusted;
    }
    if (ui()) {
        const Text text = ResultText(gs_.dealerResult, gs_.dealerTotal);
        presenter_.Emit(SetLabel{LabelId::DealerHand, text, 308 + 16 * gs_.dealerCardNo, kDealerLabelHome.y, true});
    }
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
        Delay(gs_.settings.collectDelay);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::PayHand()
{
    Seat& seat = gs_.seats[gs_.curSeat];
    Hand& current = seat.hands[gs_.curHand];
    const int visibleCards = std::min<int>(current.cardCount, kCardSlots);
    ShowPointer(false);
    HideActionBar();
    if (gs_.curHand == 1 && gs_.settings.seatType[gs_.curSeat] == SeatKind::Computer && gs_.settings.handsDown != 0 &&
        seat.hasSplit == 0) {
        RevealFaceDownCards();
    }
    if (current.doubled != 0) {
        if (ui()) {
            presenter_.Emit(
                SetCard{gs_.cardImage[gs_.curSeat][gs_.curHand][3], static_cast<int16_t>(CardPicture(current.doubleCardId)), true});
        }
        CountCard(current.handCards[3]);
    }

    const double factor = gs_.resultFactor;
    const int64_t bet = seat.bet;
    seat.bankroll += factor * static_cast<double>(bet);

    if (ui()) {
        const Text text = ResultText(gs_.handResult, current.handTotal);
        const Point at = ResultLabelPosition(gs_.curSeat, gs_.curHand, visibleCards);
        presenter_.Emit(SetLabel{LabelId::PlayerHand, text, at.x, at.y, true});
        Delay(gs_.settings.collectDelay);
        PlaySound(gs_.resultSound, gs_.resultSoundDelay);
        if (factor == -2) {
            MoveChips(-1, 1, bet);
            MoveChips(-1, 0, bet);
        } else if (factor == -1) {
            MoveChips(-1, 0, bet);
        } else if (factor > 0) {
            MoveChips(1, 2, static_cast<int64_t>(std::floor(factor * static_cast<double>(bet))));
        }
        for (int c = 1; c <= std::max<int>(current.cardCount, kCardSlots); ++c) {
            const SlotRef slot = c <= kCardSlots ? gs_.cardImage[gs_.curSeat][gs_.curHand][c]
                                                 : SlotRef{static_cast<int8_t>(gs_.curSeat),
                                                           static_cast<int8_t>(gs_.curHand), static_cast<int8_t>(c)};
            const CardView& view = presenter_.screen().cards[slot.seat][slot.hand][slot.card];
            if (view.visible) {
                presenter_.Emit(SetCard{slot, view.picture, false});
            }
        }
        GrowDiscardTray(visibleCards);
        presenter_.Emit(SetLabel{LabelId::PlayerHand, text, at.x, at.y, false});
        ShowBankroll(gs_.curSeat);
    }
    RecordHandStatistics();
    if (gs_.curHand == seat.handCount) {
        seat.seatDone = 1;
    }
    current.handTotal = 0;
}

template <bool kScripted>
void BasicEngine<kScripted>::GrowDiscardTray(int cards)
{
    if (!ui()) {
        return;
    }
    const TableScreen& screen = presenter_.screen();
    const double width = screen.trayWidth + static_cast<double>(cards) / (ShoeDecks(gs_) * 52) * 100;
    presenter_.Emit(SetTray{width, screen.trayVisible});
}

} // namespace kelvane::frozen
