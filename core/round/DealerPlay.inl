#pragma once

// Member definitions of the round; engine/Engine.cpp compiles them once for
// each engine.

namespace kelvane {

template <class... Listeners>
void Round<Listeners...>::AddDealerCard(int value)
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

template <class... Listeners>
void Round<Listeners...>::DealDealerCard(const ShoeCard& card)
{
    const int index = gs_.dealerCardNo;
    if (index == 2) {
        gs_.holeCardId = card.cardId;
    }
    Tell(event::DealerCardDealt{index, card});
    if (index != 2) {
        CountCard(gs_.dealerCards[index]);
    }
    if (index > 2) {
        Tell(event::DealerDrew{});
    }
}

template <class... Listeners>
void Round<Listeners...>::RevealHoleCard()
{
    Tell(event::HoleCardTurned{});
    CountCard(gs_.dealerCards[gs_.dealerCardNo]);
    if (gs_.dealerTotal == 22) {
        gs_.dealerTotal = 12;
        gs_.dealerSoftAces = 1;
    }
    Tell(event::HoleCardShown{});
}

template <class... Listeners>
void Round<Listeners...>::PlayDealer()
{
    Tell(event::DealerTurnBegins{});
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

} // namespace kelvane
