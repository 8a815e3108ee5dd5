#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

#include <cmath>

#include "rules/BetJudgement.h"

namespace kelvane::frozen {

namespace {

Message AdviceText(char advice)
{
    switch (advice) {
    case 'H':
        return Message::ShouldHaveHit;
    case 'S':
        return Message::ShouldHaveStood;
    case 'D':
        return Message::ShouldHaveDoubled;
    case 'P':
        return Message::ShouldHaveSplit;
    default:
        return Message::ShouldHavePlayedOtherwise;
    }
}

Message RecommendationText(char advice)
{
    switch (advice) {
    case 'H':
        return Message::YouShouldHit;
    case 'S':
        return Message::YouShouldStand;
    case 'D':
        return Message::YouShouldDouble;
    case 'P':
        return Message::YouShouldSplit;
    default:
        return Message::TableHasNoAdvice;
    }
}

Message ActionWord(char letter)
{
    switch (letter) {
    case 'H':
        return Message::NotHit;
    case 'S':
        return Message::NotStand;
    case 'D':
        return Message::NotDouble;
    default:
        return Message::NotSplit;
    }
}

} // namespace

template <bool kScripted>
void BasicEngine<kScripted>::CheckPlay(char letter)
{
    const int row = PlayRow();
    const char advice = PlayAdvice();
    if (advice != letter) {
        RecordPlayingError(advice, letter, row);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::RecordPlayingError(char advice, char letter, int row)
{
    ++gs_.playingErrors;
    const int up = gs_.dealerUpCard;
    LogError(Text(Message::PlayErrorLine, {std::to_string(seat().handsPlayed), AdviceText(advice), PlayRowLabel(row),
                                          up == 11 ? Text(Message::DealerAce) : Text(std::to_string(up)),
                                          ActionWord(letter)}));
    if (gs_.settings.playingTutor != 0) {
        ShowTutorMessage(AdviceText(advice), Sound::TutorError, 4);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::LogError(Text line) { gs_.errorLog.push_back(std::move(line)); }

template <bool kScripted>
void BasicEngine<kScripted>::CheckBet()
{
    const Seat& s = seat();
    const int unit = gs_.settings.betUnit[gs_.curSeat];
    const int advised = ComputerBetUnits(gs_.strategy, gs_.runningCount);
    if (BetIsWrong(UnitsOfWager(s.bet, unit), advised)) {
        RecordBettingError(advised);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::RecordBettingError(int advisedUnits)
{
    ++gs_.bettingErrors;
    const Seat& s = seat();
    const int unit = gs_.settings.betUnit[gs_.curSeat];
    const Text message(Message::ShouldHaveBetUnits, {}, advisedUnits);
    const double units = UnitsOfWager(s.bet, unit);
    LogError(Text(Message::BetErrorLine, {std::to_string(s.handsPlayed + 1), message, FormatReal(units),
                                          std::to_string(gs_.runningCount)}));
    if (gs_.settings.bettingTutor != 0) {
        ShowTutorMessage(message, Sound::TutorError, 3);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::ShowTutorMessage(const Text& text, Sound sound, double tenths)
{
    if (!ui()) {
        return;
    }
    PlaySound(sound, tenths);
    // Beside the hand being decided, which it must not hide; over the seat
    // for a bet.
    const bool aboutHand = phase_ == Phase::AwaitAction && gs_.curSeat >= 1 && gs_.curSeat <= kSeats &&
                           gs_.curHand >= 1 && gs_.curHand <= kHandsPerSeat;
    const int x = aboutHand ? BalloonLeftBeside(gs_.curSeat, gs_.curHand,
                                                gs_.seats[gs_.curSeat].hands[gs_.curHand].cardCount)
                            : BalloonLeft(gs_.curSeat);
    presenter_.Emit(SetBalloon{x, Text(), true, 0.75});
    presenter_.Emit(SetBalloon{x, text, true, 0});
    Delay(10);
    presenter_.Emit(SetBalloon{x, text, false, 0});
}

template <bool kScripted>
void BasicEngine<kScripted>::ShowRecommendation(bool betDialogShown)
{
    Text message;
    if (betDialogShown) {
        const auto units = TutorBetUnits(gs_.strategy, gs_.runningCount);
        message = units ? Text(Message::YouShouldBetUnits, {}, *units) : Text(Message::LadderHasNoBet);
    } else if (phase_ == Phase::AwaitAction) {
        message = RecommendationText(PlayAdvice());
    } else {
        message = Message::NoHandToAdviseOn;
    }
    ShowTutorMessage(message, Sound::TutorRecommendation, 2);
}

} // namespace kelvane::frozen
