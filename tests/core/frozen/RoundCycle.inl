#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

#include <algorithm>
#include <cmath>

namespace kelvane::frozen {

template <bool kScripted>
void BasicEngine<kScripted>::StartGame()
{
    NewGame();
    StartRound();
}

template <bool kScripted>
void BasicEngine<kScripted>::NewGame()
{
    AbandonRound();
    for (int s = 1; s <= kSeats; ++s) {
        gs_.seats[s].bankroll = gs_.settings.startBankroll[s];
    }
    ShowBankrolls();
    gs_.gameMode = GameMode::Game;
    BindCardSlots();
    ClearTable();
    ShuffleShoe();
    phase_ = Phase::RoundOver;
}

template <bool kScripted>
void BasicEngine<kScripted>::ChangePlayers()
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

template <bool kScripted>
void BasicEngine<kScripted>::Continue()
{
    if (phase_ == Phase::RoundOver && gs_.gameMode == GameMode::Game) {
        StartRound();
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::AbandonRound()
{
    // Money moves only when a hand or a stake is settled, so a round cut off
    // at a decision point leaves every hand either fully paid or untouched.
    phase_ = Phase::Idle;
    actionBarShown_ = false;
    doubleEnabled_ = false;
    splitEnabled_ = false;
    gs_.betConfirmed = 0;
    presenter_.DropScript();
    if (!ui()) {
        return;
    }
    // Whoever plays the script drops what was still queued; these steps bring
    // everything that the dropped part may have left half-way back in line.
    const TableScreen& screen = presenter_.screen();
    presenter_.Emit(PlaySoundStep{Sound::Stop});
    presenter_.Emit(ClearRound{});
    presenter_.Emit(SetPeek{-40, false});
    presenter_.Emit(SetLamp{0});
    presenter_.Emit(SetBalloon{screen.balloonX, "", false, 0});
    presenter_.Emit(SetTray{screen.trayWidth, screen.trayVisible});
    presenter_.Emit(SetLabel{LabelId::Banner, screen.banner.text, kBannerPosition.x, kBannerPosition.y,
                             screen.banner.visible});
    ShowBankrolls();
    UpdateCaption();
}

template <bool kScripted>
void BasicEngine<kScripted>::StartRound()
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

template <bool kScripted>
void BasicEngine<kScripted>::TakeBets(int fromSeat)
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
                gs_.settings.betStrategy[s] != 0 ? std::max(1, ComputerBetUnits(gs_.strategy, gs_.runningCount)) : 1;
            seat.bet = unit * units;
            if (ui()) {
                MoveChips(0, 0, seat.bet);
            }
            ++seat.handsPlayed;
        }
    }
    DealInitialHands();
}

template <bool kScripted>
bool BasicEngine<kScripted>::ConfirmBet(int wager)
{
    if (phase_ != Phase::AwaitBet) {
        return false;
    }
    phase_ = Phase::RoundOver;
    seat().bet = std::max<int64_t>(1, wager);
    MoveChips(0, 0, seat().bet);
    if (gs_.settings.recordErrors != 0) {
        CheckBet();
    }
    gs_.betConfirmed = 1;
    ++seat().handsPlayed;
    TakeBets(gs_.curSeat + 1);
    return true;
}

template <bool kScripted>
void BasicEngine<kScripted>::DealInitialHands()
{
    doubleEnabled_ = false;
    splitEnabled_ = false;
    if (ui()) {
        presenter_.Emit(SetActionBar{false, presenter_.screen().actionBar.x, presenter_.screen().actionBar.y, true,
                                     true, false, false});
    }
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
            Delay(gs_.settings.dealDelay);
        }
        const ShoeCard card = NextShoeCard();
        gs_.dealerCards[pass] = card.value;
        gs_.dealerCardNo = static_cast<int16_t>(pass);
        gs_.curSeat = 3;
        DealDealerCard(card);
        ++gs_.nextCard;
        Delay(gs_.settings.dealDelay);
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

    if (gs_.dealerUpCard == 10) {
        if (ui()) {
            RaisePeekDevice();
            FlashPeekDevice(gs_.dealerTotal == 21 ? 0xff0000 : 0x00ff00);
        }
    } else if (gs_.dealerUpCard == 11 && gs_.settings.insuranceOffered != 0) {
        OfferInsurance();
        return;
    }
    DealerCheck();
}

template <bool kScripted>
void BasicEngine<kScripted>::OfferInsurance()
{
    const int fromSeat = phase_ == Phase::AwaitInsurance ? gs_.curSeat + 1 : 1;
    phase_ = Phase::RoundOver;
    for (int s = fromSeat; s <= kSeats; ++s) {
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

template <bool kScripted>
bool BasicEngine<kScripted>::AnswerInsurance(bool take)
{
    if (phase_ != Phase::AwaitInsurance) {
        return false;
    }
    if (take) {
        seat().insuranceBet = seat().bet / 2.0;
        MoveChips(0, 1, static_cast<int64_t>(std::floor(seat().insuranceBet)));
    } else {
        seat().insuranceBet = 0;
    }
    OfferInsurance();
    return true;
}

template <bool kScripted>
void BasicEngine<kScripted>::AfterInsurance()
{
    RaisePeekDevice();
    if (gs_.dealerTotal == 21) {
        FlashPeekDevice(0xff0000);
    } else {
        FlashPeekDevice(0x00ff00);
        for (int s = 1; s <= kSeats; ++s) {
            Seat& seat = gs_.seats[s];
            if (!IsHuman(s) || seat.insuranceBet == 0) {
                continue;
            }
            gs_.curSeat = static_cast<int16_t>(s);
            MoveChips(-1, 1, static_cast<int64_t>(std::floor(seat.insuranceBet)));
            seat.bankroll -= seat.insuranceBet;
            ShowBankroll(s);
        }
    }
    DealerCheck();
}

template <bool kScripted>
void BasicEngine<kScripted>::DealerCheck()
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
            gs_.resultFactor = 1.5;
            if (gs_.settings.handsDown != 0) {
                RevealFaceDownCards();
            }
            PayHand();
        }
        PlaySeats();
        return;
    }

    gs_.dealerResult = Message::DealerBlackJack;
    RevealHoleCard();
    for (int s = 1; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        if (!IsHuman(s) || seat.insuranceBet == 0) {
            continue;
        }
        gs_.curSeat = static_cast<int16_t>(s);
        gs_.curHand = 1;
        MoveChips(1, 2, static_cast<int64_t>(std::floor(2 * seat.insuranceBet)));
        seat.bankroll += 2 * seat.insuranceBet;
        ShowBankroll(s);
        Delay(gs_.settings.playDelay);
        if (ui()) {
            presenter_.Emit(SetChipSpot{4 * s, 0, "", false});
            presenter_.Emit(SetPayoutSpot{s, 0, "", false});
        }
    }
    Delay(gs_.settings.collectDelay);
    SettleDealerBlackjack();
}

template <bool kScripted>
void BasicEngine<kScripted>::SettleDealerBlackjack()
{
    gs_.curHand = 1;
    for (int s = 1; s <= kSeats; ++s) {
        if (IsOccupied(s)) {
            gs_.curSeat = static_cast<int16_t>(s);
            RevealFaceDownCards();
        }
    }
    SettleHands();
    if (ui()) {
        GrowDiscardTray(gs_.dealerCardNo);
    }
    FinishRound();
}

template <bool kScripted>
void BasicEngine<kScripted>::PlaySeats()
{
    int fromSeat = 1;
    if (phase_ == Phase::AwaitAction) {
        // A human seat's turn has just ended.
        fromSeat = gs_.curSeat + 1;
        HideActionBar();
        gs_.seats[gs_.curSeat].seatDone = 1;
        phase_ = Phase::RoundOver;
    } else if (ui()) {
        presenter_.Emit(MovePointer{kPointerHome.x, kPointerHome.y, presenter_.screen().pointerVisible});
    }

    for (int s = fromSeat; s <= kSeats; ++s) {
        Seat& seat = gs_.seats[s];
        if (seat.seatDone != 1) {
            gs_.curSeat = static_cast<int16_t>(s);
            gs_.curCardNo = 2;
            gs_.curHand = 1;
            if (IsHuman(s)) {
                OfferActions();
                MoveHandPointerToSeat();
                if (gs_.settings.handsDown != 0) {
                    RevealFaceDownCards();
                }
                phase_ = Phase::AwaitAction;
                return;
            }
            if (IsOccupied(s) && seat.seatDone == 0) {
                MoveHandPointerToSeat();
                PlayComputerSeat();
            }
        }
        seat.seatDone = 1;
    }
    PlayDealer();
    if (ui()) {
        GrowDiscardTray(gs_.dealerCardNo);
    }
    FinishRound();
}

template <bool kScripted>
void BasicEngine<kScripted>::FinishRound()
{
    phase_ = Phase::RoundOver;
#ifdef KELVANE_INVARIANTS
    invariants_.RoundEnds(gs_);
#endif
}

} // namespace kelvane::frozen
