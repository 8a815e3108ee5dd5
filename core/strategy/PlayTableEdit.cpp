#include "strategy/PlayTableEdit.h"

#include <algorithm>
#include <array>
#include <string>

namespace kelvane {

std::string_view UpCardHeading(int column)
{
    static constexpr std::array<std::string_view, kGridColumns + 1> kHeadings{"",  "2", "3", "4",  "5", "6",
                                                                              "7", "8", "9", "10", "A"};
    if (column < 1 || column > kGridColumns) {
        return {};
    }
    return kHeadings[static_cast<std::size_t>(column)];
}

int WriteBlock(StrategyTables& tables, GridCell corner, GridCell otherCorner, std::string_view letter)
{
    const int top = std::max(1, std::min(corner.row, otherCorner.row));
    const int bottom = std::min(kGridRows, std::max(corner.row, otherCorner.row));
    const int left = std::max(1, std::min(corner.column, otherCorner.column));
    const int right = std::min(kGridColumns, std::max(corner.column, otherCorner.column));
    int written = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            PlayCell(tables, {row, column}) = std::string(letter);
            ++written;
        }
    }
    return written;
}

std::optional<int> FirstNonRisingLadderRow(const StrategyTables& tables)
{
    for (int row = 2; row <= kLadderRows; ++row) {
        if (tables.betCountThreshold[row] <= tables.betCountThreshold[row - 1]) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace kelvane
