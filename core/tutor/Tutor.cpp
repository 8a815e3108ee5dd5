#include "tutor/Tutor.h"

#include <string>

#include "round/LadderCount.h"
#include "round/Turn.h"
#include "rules/BetJudgement.h"
#include "rules/MoneyText.h"

namespace kelvane {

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

void Tutor::On(const event::GameReset&)
{
    gs_.errorLog.clear();
    gs_.bettingErrors = 0;
    gs_.playingErrors = 0;
}

std::optional<Text> Tutor::JudgeBet()
{
    if (gs_.settings.recordErrors == 0) {
        return std::nullopt;
    }
    const Seat& s = gs_.seats[gs_.curSeat];
    const int unit = gs_.settings.betUnit[gs_.curSeat];
    const int advised = ComputerBetUnits(gs_.strategy, LadderCountOf(gs_));
    const double units = UnitsOfWager(s.bet, unit);
    if (!BetIsWrong(units, advised)) {
        return std::nullopt;
    }
    ++gs_.bettingErrors;
    const Text message(Message::ShouldHaveBetUnits, {}, advised);
    LogError(Text(Message::BetErrorLine, {std::to_string(s.handsPlayed + 1), message, FormatReal(units),
                                          std::to_string(gs_.runningCount)}));
    if (gs_.settings.bettingTutor == 0) {
        return std::nullopt;
    }
    return message;
}

std::optional<Text> Tutor::JudgePlay(Action action)
{
    if (gs_.settings.recordErrors == 0) {
        return std::nullopt;
    }
    const char letter = ActionLetter(action);
    const int row = PlayRowOf(gs_);
    const char advice = PlayAdviceOf(gs_);
    if (advice == letter) {
        return std::nullopt;
    }
    ++gs_.playingErrors;
    const int up = gs_.dealerUpCard;
    LogError(Text(Message::PlayErrorLine,
                  {std::to_string(gs_.seats[gs_.curSeat].handsPlayed), AdviceText(advice), PlayRowLabel(row),
                   up == 11 ? Text(Message::DealerAce) : Text(std::to_string(up)), ActionWord(letter)}));
    if (gs_.settings.playingTutor == 0) {
        return std::nullopt;
    }
    return Text(AdviceText(advice));
}

Text Tutor::Recommendation(bool betDialogShown, Phase phase) const
{
    if (betDialogShown) {
        const auto units = TutorBetUnits(gs_.strategy, LadderCountOf(gs_));
        return units ? Text(Message::YouShouldBetUnits, {}, *units) : Text(Message::LadderHasNoBet);
    }
    if (phase == Phase::AwaitAction) {
        return RecommendationText(PlayAdviceOf(gs_));
    }
    return Message::NoHandToAdviseOn;
}

} // namespace kelvane
