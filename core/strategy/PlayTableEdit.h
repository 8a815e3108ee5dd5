#pragma once

#include <optional>
#include <string_view>

#include "state/StrategyTables.h"

namespace kelvane {

// The strategy editor shows the play table as a grid: row 0 and column 0 are
// headings, rows 1..35 hold play rows 5..39 and columns 1..10 dealer up cards
// 2..11 (the Ace last).
inline constexpr int kGridRows = 35;
inline constexpr int kGridColumns = 10;
inline constexpr int kGridRowOffset = 4;    // play row = grid row + 4
inline constexpr int kGridColumnOffset = 1; // up card = grid column + 1

struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
};

// The heading of a grid column: "2" ... "10", "A".
std::string_view UpCardHeading(int column);

// The cell of the play table behind a grid cell (1..35, 1..10).
inline std::string& PlayCell(StrategyTables& tables, GridCell cell)
{
    return tables.playStrategy[cell.column + kGridColumnOffset][cell.row + kGridRowOffset];
}
inline const std::string& PlayCell(const StrategyTables& tables, GridCell cell)
{
    return tables.playStrategy[cell.column + kGridColumnOffset][cell.row + kGridRowOffset];
}

// Writes letter into every play-table cell of the block whose opposite
// corners are the two grid cells, given in either order. Only cells within
// 1..35 x 1..10 are written, so the headings are never part of the block.
// Answers the number of cells written.
int WriteBlock(StrategyTables& tables, GridCell corner, GridCell otherCorner, std::string_view letter);

// The first ladder row (2..10) whose threshold is not above the row before
// it, or none when the thresholds rise all the way.
std::optional<int> FirstNonRisingLadderRow(const StrategyTables& tables);

} // namespace kelvane
