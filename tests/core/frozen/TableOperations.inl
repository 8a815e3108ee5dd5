#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

#include <cmath>

namespace kelvane::frozen {

namespace {

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

template <bool kScripted>
void BasicEngine<kScripted>::BindCardSlots()
{
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            for (int c = 1; c <= kCardSlots; ++c) {
                gs_.cardImage[s][h][c] = SlotRef{static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(c)};
            }
        }
    }
    if (gs_.gameMode != GameMode::Game) {
        HideActionBar();
        if (ui()) {
            presenter_.Emit(SetTray{presenter_.screen().trayWidth, false});
        }
        return;
    }
    gs_.errorLog.clear();
    gs_.bettingErrors = 0;
    gs_.playingErrors = 0;
    gs_.statistics = Statistics{};
    for (int s = 1; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        for (auto& hand : seat.hands) {
            hand.handTotal = 0;
        }
        seat.handsPlayed = 0;
        seat.totalWagered = 0;
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::ClearTable()
{
    actionBarShown_ = false;
    if (ui()) {
        presenter_.Emit(ClearRound{});
    }
    if (gs_.gameMode != GameMode::Game) {
        return;
    }
    gs_.curHand = 1;
    gs_.resultFactor = 0;
    for (int s = 1; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        seat.softAces = 0;
        seat.handCount = IsOccupied(s) ? 1 : 0;
        seat.seatDone = 0;
        seat.hasSplit = 0;
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            seat.hands[h].doubled = 0;
        }
        seat.faceDownCardId[1] = 0;
    }
    gs_.dealerSoftAces = 0;
    gs_.bustCount = 0;
    gs_.dealerResult = Message::Verbatim;
    gs_.handResult = Message::Verbatim;
    gs_.roundStartCount = gs_.runningCount;
}

template <bool kScripted>
void BasicEngine<kScripted>::DealCardToSlot(int handNo, int cardNo, const ShoeCard& card)
{
    MoveHandPointer();
    PlaySound(Sound::PlayerCard, 1);
    Seat& s = seat();
    const auto slot = [&] {
        return cardNo <= kCardSlots ? gs_.cardImage[gs_.curSeat][handNo][cardNo]
                                    : SlotRef{static_cast<int8_t>(gs_.curSeat), static_cast<int8_t>(handNo),
                                              static_cast<int8_t>(cardNo)};
    };
    if (handNo == 1 && gs_.curCardNo < 3 && s.hasSplit == 0 && gs_.settings.handsDown != 0) {
        s.faceDownCardId[gs_.curCardNo] = card.cardId;
        if (ui()) {
            presenter_.Emit(SetCard{slot(), kCardBack, true});
        }
        return;
    }
    if (ui()) {
        presenter_.Emit(SetCard{slot(), static_cast<int16_t>(CardPicture(card.cardId)), true});
    }
    CountCard(s.hands[handNo].handCards[cardNo]);
    if (gs_.curCardNo > 2 || s.handCount > 1) {
        OfferActions();
        Delay(gs_.settings.playDelay);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::RevealFaceDownCards()
{
    Seat& s = seat();
    if (s.faceDownCardId[1] == 0) {
        return;
    }
    if (ui()) {
        for (int c = 1; c <= 2; ++c) {
            presenter_.Emit(SetCard{gs_.cardImage[gs_.curSeat][1][c], static_cast<int16_t>(CardPicture(s.faceDownCardId[c])), true});
        }
    }
    PlaySound(Sound::DealerCard, 1);
    CountCard(CardValue(s.faceDownCardId[1]));
    CountCard(CardValue(s.faceDownCardId[2]));
    s.faceDownCardId[1] = 0;
    Delay(gs_.settings.playDelay);
}

template <bool kScripted>
void BasicEngine<kScripted>::PointAtCurrentCard()
{
    if (gs_.curCardNo < 3 && seat().handCount < 2) {
        return;
    }
    const Point at = PointerTarget(gs_.curSeat, gs_.curHand, gs_.curCardNo);
    presenter_.Emit(MovePointer{at.x, at.y, true});
}

template <bool kScripted>
void BasicEngine<kScripted>::MoveHandPointerToSeat()
{
    if (!ui()) {
        return;
    }
    const int s = gs_.curSeat;
    if (s >= 1 && s <= kSeats) {
        // The glide ends where the pointer points at the seat's first two cards.
        const Point end = PointerTarget(s, 1, 2);
        int x = 0;
        int y = 0;
        int dx = 0;
        int dy = 0;
        if (s == 1) {
            x = kPointerHome.x;
            y = kPointerHome.y;
            dx = RoundHalfEven((end.x - x) / 5.0);
            dy = RoundHalfEven((end.y - y) / 5.0);
        } else {
            x = presenter_.screen().pointerX;
            y = presenter_.screen().pointerY;
            dx = -RoundHalfEven((x - end.x) / 5.0);
            dy = -RoundHalfEven((y - end.y) / 5.0);
        }
        for (int i = 0; i < 5; ++i) {
            Delay(0.1);
            x += dx;
            y += dy;
            presenter_.Emit(MovePointer{x, y, true});
        }
        presenter_.Emit(MovePointer{end.x, end.y, true});
    }
    Delay(gs_.settings.playDelay);
}

template <bool kScripted>
void BasicEngine<kScripted>::MoveChips(int direction, int spotKind, int64_t amount)
{
    if (!ui() || direction < -1 || direction > 1) {
        return;
    }
    const int seatNo = gs_.curSeat;
    const int kind = ChipKind(amount);
    const int handNo = direction != 0 ? gs_.curHand : seat().handCount;
    const int spot = spotKind == 1 ? 4 * seatNo : handNo + 4 * (seatNo - 1);
    const std::string text = std::to_string(amount);
    if (direction == 0) {
        presenter_.Emit(SetChipSpot{spot, kind, text, true});
        PlaySound(Sound::Chips, 2);
    } else if (direction == 1) {
        const Point payout = PayoutSpotPosition(seatNo);
        presenter_.Emit(ChipFlight{kind, kHouse.x, kHouse.y, payout.x, payout.y - 48, 10, 50, text});
        presenter_.Emit(SetPayoutSpot{seatNo, kind, text, true});
        PlaySound(Sound::Chips, 2);
        presenter_.Emit(ChipFlight{0, payout.x, payout.y - 48, kHouse.x, kHouse.y, 10, 50});
    } else {
        const Point at = BetSpotPosition(spot);
        presenter_.Emit(ChipFlight{0, kHouse.x, kHouse.y, at.x, at.y - 48, 10, 50});
        presenter_.Emit(SetChipSpot{spot, kind, text, false});
        presenter_.Emit(ChipFlight{kind, at.x, at.y - 48, kHouse.x, kHouse.y, 10, 50, text});
    }
}

} // namespace kelvane::frozen
