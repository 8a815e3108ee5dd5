#pragma once

// Member definitions of the round; engine/Engine.cpp compiles them once for
// each engine.

namespace kelvane {

template <class... Listeners>
void Round<Listeners...>::BindCardSlots()
{
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            for (int c = 1; c <= kCardSlots; ++c) {
                gs_.cardImage[s][h][c] = SlotRef{static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(c)};
            }
        }
    }
    if (gs_.gameMode != GameMode::Game) {
        WithdrawActions();
        Tell(event::DrillTableSet{});
        return;
    }
    Tell(event::GameReset{});
    for (int s = 1; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        for (auto& hand : seat.hands) {
            hand.handTotal = 0;
        }
        seat.handsPlayed = 0;
    }
}

template <class... Listeners>
void Round<Listeners...>::ClearTable()
{
    actionBarShown_ = false;
    Tell(event::TableCleared{});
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
        // Only a first hand surrenders (a split hand starts afresh).
        seat.hands[1].surrendered = 0;
        seat.faceDownCardId[1] = 0;
    }
    gs_.dealerSoftAces = 0;
    gs_.bustCount = 0;
    gs_.dealerResult = Message::Verbatim;
    gs_.handResult = Message::Verbatim;
    gs_.roundStartCount = gs_.runningCount;
}

template <class... Listeners>
void Round<Listeners...>::DealCardToSlot(int handNo, int cardNo, const ShoeCard& card)
{
    Seat& s = seat();
    const bool faceDown = handNo == 1 && gs_.curCardNo < 3 && s.hasSplit == 0 && gs_.settings.handsDown != 0;
    if (faceDown) {
        s.faceDownCardId[gs_.curCardNo] = card.cardId;
    }
    Tell(event::PlayerCardDealt{handNo, cardNo, card, faceDown});
    if (faceDown) {
        return;
    }
    CountCard(s.hands[handNo].handCards[cardNo]);
    if (gs_.curCardNo > 2 || s.handCount > 1) {
        OfferActions();
        Tell(event::CardInPlay{});
    }
}

template <class... Listeners>
void Round<Listeners...>::RevealFaceDownCards()
{
    Seat& s = seat();
    if (s.faceDownCardId[1] == 0) {
        return;
    }
    Tell(event::FaceDownCardsTurned{});
    CountCard(CardValue(s.faceDownCardId[1]));
    CountCard(CardValue(s.faceDownCardId[2]));
    s.faceDownCardId[1] = 0;
    Tell(event::FaceDownCardsShown{});
}

} // namespace kelvane
