#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kelvane {

constexpr int kFirstPlayRow = 2;
constexpr int kLastPlayRow = 39;
constexpr int kLadderRows = 10;

// Count values, the play table and the bet ladder.
struct StrategyTables {
    std::array<int16_t, 12> countValues{}; // indexed by card value 2..11
    int16_t initialRunningCount = 0;
    // playStrategy[dealer up card 2..11][row 2..39]: "H", "S", "D" or "P"
    // (a hand-edited file may bring any text).
    std::array<std::array<std::string, kLastPlayRow + 1>, 12> playStrategy{};
    std::array<int16_t, kLadderRows + 1> betCountThreshold{}; // rows 1..10
    std::array<int16_t, kLadderRows + 1> betUnits{};          // rows 1..10

    bool operator==(const StrategyTables&) const = default;
};

// Units of the first ladder row whose threshold is at least the count, or of
// row 10 when none is.
int ComputerBetUnits(const StrategyTables& tables, int count);

// Units of the first of rows 1..9 whose threshold is at least the count, else
// row 10 when the count reaches its threshold, else none.
std::optional<int> TutorBetUnits(const StrategyTables& tables, int count);

// The strategy editor's label of a play-table row ("16", "A7", "8-8"); rows
// 2..4 (a single small card after a split) read as their value.
std::string PlayRowLabel(int row);

} // namespace kelvane
