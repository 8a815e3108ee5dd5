#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

#include <cmath>

namespace kelvane::frozen {

template <bool kScripted>
void BasicEngine<kScripted>::AddDealerCard(int value)
{
    gs_.dealerTotal = static_cast<int16_t>(gs_.dealerTotal + value);
    if (value == 11) {
        ++gs_.dealerSoftAces;
    }
    // The dealer's total is the true blackjack total: an Ace counts 11 only
    // while that keeps the hand at 21 or less.
    while (gs_.dealerTotal > 21 && gs_.dealerSoftAces > 0) {
        gs_.dealerTotal = static_cast<int16_t>(gs_.dealerTotal - 10);
        --gs_.dealerSoftAces;
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::DealDealerCard(const ShoeCard& card)
{
    PlaySound(Sound::DealerCard, 1);
    const int index = gs_.dealerCardNo;
    if (index == 2) {
        gs_.holeCardId = card.cardId;
        if (ui()) {
            presenter_.Emit(SetDealerCard{index, kCardBack, true});
        }
    } else {
        if (ui()) {
            presenter_.Emit(SetDealerCard{index, static_cast<int16_t>(CardPicture(card.cardId)), true});
        }
        CountCard(gs_.dealerCards[index]);
    }
    if (index > 2) {
        Delay(gs_.settings.playDelay);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::RevealHoleCard()
{
    PlaySound(Sound::DealerCard, 1);
    if (ui()) {
        presenter_.Emit(SetDealerCard{gs_.dealerCardNo, static_cast<int16_t>(CardPicture(gs_.holeCardId)), true});
    }
    CountCard(gs_.dealerCards[gs_.dealerCardNo]);
    if (gs_.dealerTotal == 22) {
        gs_.dealerTotal = 12;
        gs_.dealerSoftAces = 1;
    }
    Delay(gs_.settings.playDelay);
}

template <bool kScripted>
void BasicEngine<kScripted>::RaisePeekDevice()
{
    if (gs_.settings.peekDevice == 0 || !ui()) {
        return;
    }
    for (int y = -40; y <= 0; y += 10) {
        presenter_.Emit(SetPeek{y, true});
        Delay(1);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::FlashPeekDevice(uint32_t rgb)
{
    if (gs_.settings.peekDevice == 0 || !ui()) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        presenter_.Emit(SetLamp{rgb});
        Delay(2);
        presenter_.Emit(SetLamp{0});
        Delay(2);
    }
    for (int y = 0; y >= -40; y -= 10) {
        presenter_.Emit(SetPeek{y, true});
        Delay(1);
    }
    presenter_.Emit(SetPeek{-40, false});
}

template <bool kScripted>
void BasicEngine<kScripted>::PlayDealer()
{
    if (ui()) {
        const TableScreen& screen = presenter_.screen();
        int x = screen.pointerX;
        int y = screen.pointerY;
        const int dx = static_cast<int>(std::nearbyint((x - kPointerHome.x) / 5.0));
        const int dy = static_cast<int>(std::nearbyint(y / 5.0));
        for (int i = 0; i < 5; ++i) {
            x -= dx;
            y -= dy;
            Delay(0.1);
            presenter_.Emit(MovePointer{x, y, true});
        }
        presenter_.Emit(MovePointer{kPointerHome.x, kPointerHome.y, true});
        Delay(0.2);
        presenter_.Emit(MovePointer{kPointerHome.x, kPointerHome.y, false});
    }
    if (gs_.dealerCardNo == 2) {
        RevealHoleCard();
    }
    if (gs_.bustCount == gs_.seats[1].handCount + gs_.seats[2].handCount + gs_.seats[3].handCount) {
        return;
    }
    const bool hitsSoft17 = gs_.settings.dealerHitsSoft17 == 1;
    while (gs_.dealerTotal <= 17) {
        if (gs_.dealerTotal == 17 && (gs_.dealerSoftAces == 0 || !hitsSoft17)) {
            break;
        }
        if (gs_.dealerCardNo >= kMaxDealerCards) {
            break;
        }
        ++gs_.dealerCardNo;
        const ShoeCard card = NextShoeCard();
        gs_.dealerCards[gs_.dealerCardNo] = card.value;
        DealDealerCard(card);
        ++gs_.nextCard;
        AddDealerCard(card.value);
    }
    SettleHands();
}

} // namespace kelvane::frozen
