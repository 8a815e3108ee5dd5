#pragma once

#include <array>
#include <vector>

#include "rules/TrueCount.h"
#include "risk/RiskFigures.h"
#include "state/Deviations.h"
#include "state/StrategyTables.h"

namespace kelvane {

// A bet ramp by the true count written as the strategy's bet ladder. A ladder
// of true counts takes the ramp's true counts as they are. A ladder of
// running counts reads a running count as a true count over the whole shoe
// (running count = true count x decks, worked out with the trainer's true
// count rounding), so the ladder never bets more than the ramp does at a
// round's true count: with fewer decks left the true count is higher. Bets
// are rounded to whole units; a bet of nothing (a count the ramp leaves the
// table at) stays 0, which the ladder cannot hold.
struct RampLadder {
    std::array<int, kLadderRows> counts{}; // line 1..10: bet units[i] up to counts[i]; the last line above
    std::array<int, kLadderRows> units{};
    int steps = 0;         // the ramp's own steps of a different bet
    bool merged = false;   // more steps than lines: the closest neighbours were joined at the lower bet
};

RampLadder LadderOfRamp(const std::vector<RampStep>& ramp, int decks, TrueCountRounding rounding, LadderCount rows);

// The other way, to set a ladder beside a ramp: for each true count row the
// ladder's units at that true count, or for a ladder of running counts at the
// running count true count x decks.
std::vector<RampStep> RampOfLadder(const StrategyTables& tables, int decks, LadderCount rows);

} // namespace kelvane
