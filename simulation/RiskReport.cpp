#include "RiskReport.h"

namespace kelvane {

namespace {

BettingFigures RiskOf(const MoneyFigures& money, const RiskInputs& in, double unitDollars)
{
    BettingFigures f;
    f.money = money;
    const double ev = money.evPerRound.value;
    const double variance = money.sdPerRound.value * money.sdPerRound.value;
    if (in.bankroll) {
        const double units = *in.bankroll / unitDollars;
        const Estimate ror = RiskOfRuinOf(money.evPerRound, money.sdPerRound, units);
        f.rorPct = 100 * ror.value;
        f.rorStderrPct = 100 * ror.stderr_;
        if (in.tripRounds > 0) {
            f.tripRorFormulaPct = 100 * TripRiskOfRuin(ev, variance, units, static_cast<double>(in.tripRounds));
        }
    }
    if (in.targetRorPct) {
        if (const auto units = BankrollForRisk(ev, variance, *in.targetRorPct / 100)) {
            f.bankrollForTargetDollars = *units * unitDollars;
        }
    }
    return f;
}

RampFigures RampOf(const std::vector<TrueCountFigures>& rows, std::vector<RampStep> ramp, const RiskInputs& in,
                   double unitDollars)
{
    const RampResult r = EvaluateRamp(rows, ramp);
    return {std::move(ramp), RiskOf(MoneyFiguresOf(r.evPerRound, 0, r.variance, 0, in.roundsPerHour), in, unitDollars)};
}

} // namespace

RiskReport MakeRiskReport(const SimulationResult& result, const RiskInputs& in,
                          const std::optional<std::vector<RampStep>>& givenRamp)
{
    RiskReport report;
    report.unitDollars = result.unitDollars;
    report.seats = RiskOf(MoneyFiguresOf(result.figures.rounds, in.roundsPerHour), in, result.unitDollars);
    // No trip played to its end (fewer rounds than a trip): nothing to tell.
    if (in.tripRounds > 0 && result.figures.trips.trips() > 0) {
        const Estimate risk = result.figures.trips.Risk();
        report.tripRorPct = Estimate{100 * risk.value, 100 * risk.stderr_};
        report.trips = result.figures.trips.trips();
    }
    report.trueCounts = TrueCountFiguresOf(result.figures.trueCounts);
    if (in.minBet && in.maxBet) {
        RampLimits limits;
        limits.minBet = *in.minBet;
        limits.maxBet = *in.maxBet;
        limits.kelly = in.kelly;
        limits.wongOut = in.wongOut;
        if (in.bankroll) {
            limits.bankroll = *in.bankroll / result.unitDollars;
        }
        report.best = RampOf(report.trueCounts, BestRamp(report.trueCounts, limits), in, result.unitDollars);
    }
    if (givenRamp) {
        report.given = RampOf(report.trueCounts, *givenRamp, in, result.unitDollars);
    }
    return report;
}

} // namespace kelvane
