#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Simulation.h"
#include "risk/RiskFigures.h"

namespace kelvane {

// The money figures of one way of betting, with the risks of the bankroll.
struct BettingFigures {
    MoneyFigures money;
    std::optional<double> rorPct;                 // unlimited game, with a bankroll
    double rorStderrPct = 0;                      // its standard error (0 for a ramp worked out from the rows)
    std::optional<double> tripRorFormulaPct;      // a trip, by the diffusion formula
    std::optional<double> bankrollForTargetDollars;
};

struct RampFigures {
    std::vector<RampStep> ramp;
    BettingFigures figures;
};

// Everything the simulator reports beyond the totals and count buckets.
struct RiskReport {
    double unitDollars = 1;
    BettingFigures seats;                    // the seats as they bet
    std::optional<Estimate> tripRorPct;      // the seats' trips, simulated
    int64_t trips = 0;
    std::vector<TrueCountFigures> trueCounts;
    std::optional<RampFigures> best;         // with a spread
    std::optional<RampFigures> given;        // with --ramp
};

RiskReport MakeRiskReport(const SimulationResult& result, const RiskInputs& inputs,
                          const std::optional<std::vector<RampStep>>& givenRamp);

} // namespace kelvane
