#pragma once

// Member definitions of the round; engine/Engine.cpp compiles them once for
// each engine.

#include <algorithm>
#include <cmath>

#include "round/LadderCount.h"

namespace kelvane {

template <class... Listeners>
void Round<Listeners...>::StartGame()
{
    NewGame();
    StartRound();
}

template <class... Listeners>
void Round<Listeners...>::NewGame()
{
    AbandonRound();
    for (int s = 1; s <= kSeats; ++s) {
        gs_.seats[s].bankroll = gs_.settings.startBankroll[s];
    }
    Tell(event::GameStarted{});
    gs_.gameMode = GameMode::Game;
    BindCardSlots();
    ClearTable();
    ShuffleShoe();
    phase_ = Phase::RoundOver;
}

template <class... Listeners>
void Round<Listeners...>::ChangePlayers()
{
    const bool playing = phase_ != Phase::Idle && gs_.gameMode == GameMode::Game;
    if (playing) {
        AbandonRound();
    }
    BindCardSlots();
    ClearTable();
    if (playing) {
        phase_ = Phase::RoundOver;
    }
}

template <class... Listeners>
void Round<Listeners...>::Continue()
{
    if (phase_ == Phase::RoundOver && gs_.gameMode == GameMode::Game) {
        StartRound();
    }
}

template <class... Listeners>
void Round<Listeners...>::AbandonRound()
{
    // Money moves only when a hand or a stake is settled, so a round cut off
    // at a decision point leaves every hand either fully paid or untouched.
    phase_ = Phase::Idle;
    actionBarShown_ = false;
    doubleEnabled_ = false;
    splitEnabled_ = false;
    surrenderEnabled_ = false;
    gs_.betConfirmed = 0;
    Tell(event::RoundAbandoned{});
}

template <class... Listeners>
void Round<Listeners...>::StartRound()
{
#ifdef KELVANE_INVARIANTS
    invariants_.RoundStarts(gs_);
#endif
    phase_ = Phase::RoundOver;
    ClearTable();
    for (int s = 1; s <= kSeats; ++s) {
        gs_.seats[s].insuranceBet = 0;
    }
    if (gs_.nextCard >= gs_.cutCardIndex) {
        ShuffleShoe();
    }
    gs_.roundStartCount = gs_.runningCount;
    gs_.roundStartNextCard = gs_.nextCard;
    TakeBets(1);
}

template <class... Listeners>
void Round<Listeners...>::TakeBets(int fromSeat)
{
    for (int s = fromSeat; s <= kSeats; ++s) {
        gs_.curSeat = static_cast<int16_t>(s);
        gs_.betConfirmed = 0;
        if (IsHuman(s)) {
            phase_ = Phase::AwaitBet;
            return;
        }
        if (IsOccupied(s)) {
            Seat& seat = gs_.seats[s];
            // Computed wide: a unit of 5000 at 10 units is 50000, not a wrapped
            // 16-bit number. A ladder row of no units (or fewer) still bets one.
            const int64_t unit = std::max<int64_t>(1, gs_.settings.betUnit[s]);
            const int64_t units =
                gs_.settings.betStrategy[s] != 0 ? std::max(1, ComputerBetUnits(gs_.strategy, LadderCountOf(gs_))) : 1;
            seat.bet = unit * units;
            Tell(event::BetPlaced{seat.bet, false});
            ++seat.handsPlayed;
        }
    }
    DealInitialHands();
}

template <class... Listeners>
bool Round<Listeners...>::ConfirmBet(int wager)
{
    if (phase_ != Phase::AwaitBet) {
        return false;
    }
    phase_ = Phase::RoundOver;
    seat().bet = std::max<int64_t>(1, wager);
    Tell(event::BetPlaced{seat().bet, true});
    gs_.betConfirmed = 1;
    ++seat().handsPlayed;
    TakeBets(gs_.curSeat + 1);
    return true;
}

template <class... Listeners>
void Round<Listeners...>::DealInitialHands()
{
    doubleEnabled_ = false;
    splitEnabled_ = false;
    surrenderEnabled_ = false;
    Tell(event::DealStarts{});
    gs_.curHand = 1;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int s = 1; s <= kSeats; ++s) {
            if (!IsOccupied(s)) {
                continue;
            }
            gs_.curSeat = static_cast<int16_t>(s);
            const ShoeCard card = NextShoeCard();
            Hand& first = gs_.seats[s].hands[1];
            first.handCards[pass] = card.value;
            first.cardCount = static_cast<int16_t>(pass);
            gs_.curCardNo = static_cast<int16_t>(pass);
            DealCardToSlot(1, pass, card);
            ++gs_.nextCard;
            Tell(event::InitialCardDealt{});
        }
        const ShoeCard card = NextShoeCard();
        gs_.dealerCards[pass] = card.value;
        gs_.dealerCardNo = static_cast<int16_t>(pass);
        gs_.curSeat = 3;
        DealDealerCard(card);
        ++gs_.nextCard;
        Tell(event::InitialCardDealt{});
    }
    gs_.dealerUpCard = gs_.dealerCards[1];
    for (int s = 1; s <= kSeats; ++s) {
        if (!IsOccupied(s)) {
            continue;
        }
        Seat& seat = gs_.seats[s];
        Hand& first = seat.hands[1];
        seat.softAces = static_cast<int16_t>((first.handCards[1] == 11) + (first.handCards[2] == 11));
        first.handTotal = static_cast<int16_t>(first.handCards[1] + first.handCards[2]);
    }
    gs_.dealerSoftAces = static_cast<int16_t>((gs_.dealerCards[1] == 11) + (gs_.dealerCards[2] == 11));
    gs_.dealerTotal = static_cast<int16_t>(gs_.dealerCards[1] + gs_.dealerCards[2]);

    if (SurrenderBeforePeek(gs_.trainerOptions.surrender, gs_.dealerUpCard)) {
        OfferEarlySurrender(1);
        return;
    }
    DealerLooks();
}

template <class... Listeners>
void Round<Listeners...>::DealerLooks()
{
    if (gs_.dealerUpCard == 10) {
        Tell(event::DealerPeeks{gs_.dealerTotal == 21});
    } else if (gs_.dealerUpCard == 11 && gs_.settings.insuranceOffered != 0) {
        OfferInsurance();
        return;
    }
    DealerCheck();
}

template <class... Listeners>
[[gnu::noinline]] void Round<Listeners...>::OfferEarlySurrender(int fromSeat)
{
    phase_ = Phase::RoundOver;
    for (int s = fromSeat; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        // A blackjack is not given up.
        if (!IsOccupied(s) || seat.hands[1].handTotal == 21) {
            continue;
        }
        gs_.curSeat = static_cast<int16_t>(s);
        gs_.curHand = 1;
        gs_.curCardNo = 2;
        if (IsHuman(s)) {
            if (gs_.settings.handsDown != 0) {
                RevealFaceDownCards();
            }
            phase_ = Phase::AwaitSurrender;
            Tell(event::SurrenderOffered{});
            return;
        }
        if (ComputerSeatSurrenders()) {
            Surrender();
        }
    }
    DealerLooks();
}

template <class... Listeners>
void Round<Listeners...>::OfferInsurance()
{
    const int fromSeat = phase_ == Phase::AwaitInsurance ? gs_.curSeat + 1 : 1;
    phase_ = Phase::RoundOver;
    for (int s = fromSeat; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        if (seat.hands[1].surrendered != 0) {
            continue;
        }
        if (seat.playsDeviations && IsOccupied(s) && !IsHuman(s)) {
            // Insurance (even money on a blackjack) at the insurance index.
            if (TakeInsurance(gs_.deviations.insuranceIndex, PlayCountOf(gs_))) {
                gs_.curSeat = static_cast<int16_t>(s);
                seat.insuranceBet = seat.bet / 2.0;
                Tell(event::IndexPlayed{});
            }
            continue;
        }
        if (!IsHuman(s)) {
            continue;
        }
        gs_.curSeat = static_cast<int16_t>(s);
        if (gs_.settings.handsDown != 0) {
            RevealFaceDownCards();
        }
        phase_ = Phase::AwaitInsurance;
        return;
    }
    AfterInsurance();
}

template <class... Listeners>
bool Round<Listeners...>::AnswerInsurance(bool take)
{
    if (phase_ != Phase::AwaitInsurance) {
        return false;
    }
    seat().insuranceBet = take ? seat().bet / 2.0 : 0;
    Tell(event::InsuranceAnswered{take});
    OfferInsurance();
    return true;
}

template <class... Listeners>
void Round<Listeners...>::AfterInsurance()
{
    Tell(event::DealerPeeks{gs_.dealerTotal == 21});
    if (gs_.dealerTotal != 21) {
        for (int s = 1; s <= kSeats; ++s) {
            Seat& seat = gs_.seats[s];
            if (!IsOccupied(s) || seat.insuranceBet == 0) {
                continue;
            }
            gs_.curSeat = static_cast<int16_t>(s);
            seat.bankroll -= seat.insuranceBet;
            Tell(event::InsuranceLost{static_cast<int64_t>(std::floor(seat.insuranceBet))});
        }
    }
    DealerCheck();
}

template <class... Listeners>
void Round<Listeners...>::DealerCheck()
{
    if (gs_.dealerTotal != 21) {
        for (int s = 1; s <= kSeats; ++s) {
            if (!IsOccupied(s) || gs_.seats[s].hands[1].handTotal != 21) {
                continue;
            }
            gs_.curSeat = static_cast<int16_t>(s);
            gs_.curHand = 1;
            gs_.handResult = Message::HandBlackJack;
            gs_.resultSound = Sound::Blackjack;
            gs_.resultSoundDelay = 20;
            gs_.resultFactor = BlackjackWin(gs_.trainerOptions.blackjackPays);
            if (gs_.settings.handsDown != 0) {
                RevealFaceDownCards();
            }
            PayHand();
            if (gs_.trainerOptions.blackjackPays == BlackjackPayout::SixToFive) {
                // Whole-dollar bets win whole cents at 6:5 (fifths of a bet):
                // the bankroll is kept as the nearest double to its cents.
                double& bankroll = gs_.seats[s].bankroll;
                bankroll = std::round(bankroll * 100) / 100;
            }
        }
        PlaySeats();
        return;
    }

    gs_.dealerResult = Message::DealerBlackJack;
    RevealHoleCard();
    for (int s = 1; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        if (!IsOccupied(s) || seat.insuranceBet == 0) {
            continue;
        }
        gs_.curSeat = static_cast<int16_t>(s);
        gs_.curHand = 1;
        seat.bankroll += 2 * seat.insuranceBet;
        Tell(event::InsurancePaid{static_cast<int64_t>(std::floor(2 * seat.insuranceBet))});
    }
    Tell(event::DealerBlackjackShown{});
    SettleDealerBlackjack();
}

template <class... Listeners>
void Round<Listeners...>::SettleDealerBlackjack()
{
    gs_.curHand = 1;
    for (int s = 1; s <= kSeats; ++s) {
        if (IsOccupied(s)) {
            gs_.curSeat = static_cast<int16_t>(s);
            RevealFaceDownCards();
        }
    }
    SettleHands();
    Tell(event::DealerCardsCollected{});
    FinishRound();
}

template <class... Listeners>
void Round<Listeners...>::PlaySeats()
{
    int fromSeat = 1;
    if (phase_ == Phase::AwaitAction) {
        // A human seat's turn has just ended.
        fromSeat = gs_.curSeat + 1;
        WithdrawActions();
        gs_.seats[gs_.curSeat].seatDone = 1;
        phase_ = Phase::RoundOver;
    } else {
        Tell(event::SeatsBeginPlay{});
    }

    for (int s = fromSeat; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        if (seat.seatDone != 1) {
            gs_.curSeat = static_cast<int16_t>(s);
            gs_.curCardNo = 2;
            gs_.curHand = 1;
            if (IsHuman(s)) {
                OfferActions();
                Tell(event::TurnBegins{});
                if (gs_.settings.handsDown != 0) {
                    RevealFaceDownCards();
                }
                phase_ = Phase::AwaitAction;
                return;
            }
            if (IsOccupied(s) && seat.seatDone == 0) {
                Tell(event::TurnBegins{});
                PlayComputerSeat();
            }
        }
        seat.seatDone = 1;
    }
    PlayDealer();
    Tell(event::DealerCardsCollected{});
    FinishRound();
}

template <class... Listeners>
void Round<Listeners...>::FinishRound()
{
    phase_ = Phase::RoundOver;
#ifdef KELVANE_INVARIANTS
    invariants_.RoundEnds(gs_);
#endif
}

} // namespace kelvane
