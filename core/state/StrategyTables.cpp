#include "state/StrategyTables.h"

namespace kelvane {

int ComputerBetUnits(const StrategyTables& tables, int count)
{
    for (int row = 1; row <= kLadderRows; ++row) {
        if (tables.betCountThreshold[row] >= count) {
            return tables.betUnits[row];
        }
    }
    return tables.betUnits[kLadderRows];
}

std::optional<int> TutorBetUnits(const StrategyTables& tables, int count)
{
    for (int row = 1; row < kLadderRows; ++row) {
        if (tables.betCountThreshold[row] >= count) {
            return tables.betUnits[row];
        }
    }
    if (count >= tables.betCountThreshold[kLadderRows]) {
        return tables.betUnits[kLadderRows];
    }
    return std::nullopt;
}

std::string PlayRowLabel(int row)
{
    if (row >= 2 && row <= 21) {
        return std::to_string(row);
    }
    if (row >= 22 && row <= 29) {
        return "A" + std::to_string(row - 20);
    }
    if (row >= 30 && row <= 37) {
        const std::string card = std::to_string(row - 28);
        return card + "-" + card;
    }
    if (row == 38) {
        return "10-10";
    }
    if (row == 39) {
        return "A-A";
    }
    return std::to_string(row);
}

} // namespace kelvane
