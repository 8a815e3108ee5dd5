#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

#include <cmath>

#include "rules/BetJudgement.h"

namespace kelvane {

namespace {

std::string AdviceText(char advice)
{
    switch (advice) {
    case 'H':
        return "Should have HIT";
    case 'S':
        return "Should have STOOD";
    case 'D':
        return "Should have DOUBLED";
    case 'P':
        return "Should have SPLIT";
    default:
        return "Should have played otherwise";
    }
}

std::string RecommendationText(char advice)
{
    switch (advice) {
    case 'H':
        return "You should HIT";
    case 'S':
        return "You should STAND";
    case 'D':
        return "You should DOUBLE";
    case 'P':
        return "You should SPLIT";
    default:
        return "The table has no advice here";
    }
}

std::string ActionEnding(char letter)
{
    switch (letter) {
    case 'H':
        return " , not HIT";
    case 'S':
        return " , not STAND";
    case 'D':
        return " , not DOUBLE";
    default:
        return " , not SPLIT";
    }
}

std::string UnitsText(int units) { return units == 1 ? " 1 Unit" : std::to_string(units) + " Units"; }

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
    const std::string line = "Hand " + std::to_string(seat().handsPlayed) + ": " + AdviceText(advice) + " on " +
                             PlayRowLabel(row) + ", with dealer showing " + (up == 11 ? "Ace" : std::to_string(up)) +
                             ActionEnding(letter);
    LogError(line);
    if (gs_.settings.playingTutor != 0) {
        ShowTutorMessage(AdviceText(advice), Sound::TutorError, 4);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::LogError(const std::string& line) { gs_.errorLog += "\r\n" + line; }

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
    const std::string message =
        "Should have bet " + std::to_string(advisedUnits) + (advisedUnits > 1 ? " units" : " unit");
    const double units = UnitsOfWager(s.bet, unit);
    LogError("Hand " + std::to_string(s.handsPlayed + 1) + ": " + message + " not " + FormatReal(units) +
             ", on count of " + std::to_string(gs_.runningCount));
    if (gs_.settings.bettingTutor != 0) {
        ShowTutorMessage(message, Sound::TutorError, 3);
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::ShowTutorMessage(const std::string& text, Sound sound, double tenths)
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
    presenter_.Emit(SetBalloon{x, "", true, 0.75});
    presenter_.Emit(SetBalloon{x, text, true, 0});
    Delay(10);
    presenter_.Emit(SetBalloon{x, text, false, 0});
}

template <bool kScripted>
void BasicEngine<kScripted>::ShowRecommendation(bool betDialogShown)
{
    std::string message;
    if (betDialogShown) {
        const auto units = TutorBetUnits(gs_.strategy, gs_.runningCount);
        message = units ? "You should bet " + UnitsText(*units) : "The ladder has no bet for this count";
    } else if (phase_ == Phase::AwaitAction) {
        message = RecommendationText(PlayAdvice());
    } else {
        message = "No hand to advise on yet";
    }
    ShowTutorMessage(message, Sound::TutorRecommendation, 2);
}

} // namespace kelvane
