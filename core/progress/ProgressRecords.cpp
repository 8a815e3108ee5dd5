#include "progress/ProgressRecords.h"

#include <cmath>

#include "drills/DeviationDrill.h"
#include "state/StrategyTables.h"

namespace kelvane {

namespace {

std::optional<double> Percent(int part, int whole)
{
    if (whole <= 0) {
        return std::nullopt;
    }
    return 100.0 * part / whole;
}

} // namespace

bool EstimationRight(double answeredDecksLeft, double decksLeft)
{
    const double roundedToHalf = std::round(decksLeft * 2) / 2;
    return std::abs(answeredDecksLeft - roundedToHalf) < 0.25 + 1e-9;
}

Text SituationText(Situation situation)
{
    const int row = situation.row;
    if (row == kInsuranceSituationRow) {
        return Message::SituationInsurance;
    }
    const Text up = situation.dealerUp == 11 ? Text(Message::DealerAce) : Text(std::to_string(situation.dealerUp));
    if (row >= 22 && row <= 29) {
        return Text(Message::SituationSoft, {std::to_string(row - 20 + 11), PlayRowLabel(row), up});
    }
    if (row >= 30 && row <= 39) {
        return Text(Message::SituationPair, {PlayRowLabel(row), up});
    }
    return Text(Message::SituationHard, {PlayRowLabel(row), up});
}

std::optional<double> PeriodSummary::playingAccuracy() const
{
    return Percent(decisions - playingErrors - indexErrors, decisions);
}

std::optional<double> PeriodSummary::bettingAccuracy() const
{
    return Percent(bets - bettingErrors, bets);
}

std::optional<double> PeriodSummary::errorsPer100Hands() const
{
    return Percent(playingErrors, hands);
}

std::optional<double> PeriodSummary::indexErrorsPer100Hands() const
{
    return Percent(indexErrors, hands);
}

std::optional<double> DrillSummary::shareRight() const
{
    return Percent(right, asked);
}

std::optional<double> AnswerSummary::shareRight() const
{
    return Percent(right, answers);
}

} // namespace kelvane
