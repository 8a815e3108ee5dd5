#include "RampLadder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kelvane {

RampLadder LadderOfRamp(const std::vector<RampStep>& ramp, int decks, TrueCountRounding rounding, LadderCount rows)
{
    RampLadder ladder;
    decks = std::clamp(decks, 1, 8);
    const bool trueCounts = rows == LadderCount::True;
    auto unitsAt = [&](int count) {
        const int tc = trueCounts ? count : TrueCountFor(count, 2 * decks, rounding);
        const int row = TrueCountRow(tc);
        double bet = 0;
        for (const RampStep& step : ramp) {
            // The ramp's rows in order; the last row at or below the count serves.
            if (TrueCountRow(step.tc) <= row) {
                bet = step.betUnits;
            }
        }
        return static_cast<int>(std::lround(bet));
    };
    // Past these counts the true count is beyond the ramp's first and last rows.
    const int countsPerTrueCount = trueCounts ? 1 : decks;
    const int lowest = (kLowestTrueCountRow - 2) * countsPerTrueCount;
    const int highest = (kHighestTrueCountRow + 2) * countsPerTrueCount;
    std::vector<std::pair<int, int>> groups; // (the highest count of the group, units)
    int units = unitsAt(lowest);
    for (int count = lowest + 1; count <= highest; ++count) {
        const int next = unitsAt(count);
        if (next != units) {
            groups.emplace_back(count - 1, units);
            units = next;
        }
    }
    groups.emplace_back(highest, units);
    ladder.steps = static_cast<int>(groups.size());
    while (groups.size() > static_cast<std::size_t>(kLadderRows)) {
        std::size_t closest = 0;
        for (std::size_t i = 1; i + 1 < groups.size(); ++i) {
            if (std::abs(groups[i + 1].second - groups[i].second) <
                std::abs(groups[closest + 1].second - groups[closest].second)) {
                closest = i;
            }
        }
        groups[closest] = {groups[closest + 1].first, std::min(groups[closest].second, groups[closest + 1].second)};
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
        ladder.merged = true;
    }
    // Lines to spare go to the top, each one count above the last, at the
    // last group's bet.
    const std::size_t g = groups.size();
    for (std::size_t i = 0; i + 1 < g; ++i) {
        ladder.counts[i] = groups[i].first;
        ladder.units[i] = groups[i].second;
    }
    const int base = g >= 2 ? groups[g - 2].first : -1;
    for (std::size_t i = g - 1; i < static_cast<std::size_t>(kLadderRows); ++i) {
        ladder.counts[i] = base + 1 + static_cast<int>(i - (g - 1));
        ladder.units[i] = groups[g - 1].second;
    }
    return ladder;
}

std::vector<RampStep> RampOfLadder(const StrategyTables& tables, int decks, LadderCount rows)
{
    decks = std::clamp(decks, 1, 8);
    std::vector<RampStep> ramp;
    for (int row = 0; row < kTrueCountRows; ++row) {
        const int tc = TrueCountOfRow(row);
        ramp.push_back({tc, static_cast<double>(ComputerBetUnits(tables, rows == LadderCount::True ? tc : tc * decks))});
    }
    return ramp;
}

} // namespace kelvane
