#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/ShoeComposition.h"
#include "rules/Deviation.h"
#include "state/StrategyTables.h"

namespace kelvane {

// The total-dependent basic strategy for a set of house rules, off the top
// of a full shoe: for each row of the play table (hard totals 5..21, soft
// totals 13..20, pairs 2..11) and each dealer up card, the action with the
// best value summed over the two-card hands that make the row, each weighed
// by its chance with that up card (values as AnalyzeDecision gives them: the
// best play after the action). A row no two-card hand makes (hard 20 and 21)
// takes the better of hit and stand over the three-card hands of its total.
//
// When the rules allow surrender, a cell also says whether giving the hand
// up is worth more than its best play: the play table keeps the best play
// (a strategy file holds H, S, D and P only), and the surrenders go to the
// strategy's basic surrender entries. Early surrender against a ten or an
// Ace is weighed before the dealer's look, late surrender after it.
struct BestChart {
    // cells[row][up]: 'H', 'S', 'D' or 'P', the best action other than
    // surrender, rows and up cards as in the play table (rows
    // kFirstPlayRow..kLastPlayRow, up 2..11); rows the chart does not fill
    // hold 0.
    std::array<std::array<char, 12>, kLastPlayRow + 1> cells{};
    // surrender[row][up]: surrendering is worth more than cells[row][up].
    std::array<std::array<bool, 12>, kLastPlayRow + 1> surrender{};
};

BestChart ComputeBestChart(const AnalysisRules& rules);

// The play-table rows the chart fills: hard 5..21, soft 13..20 (rows 22..29),
// pairs 2..11 (rows 30..39).
bool BestChartRow(int row);

// One row's letters for the up cards 2..10 and A, e.g. "HDDDDHHHHH"; an 'R'
// where surrendering is best.
std::string BestChartLetters(const BestChart& chart, int row);

// The cells where surrendering is best, as basic surrender entries, row by
// row and up card by up card.
std::vector<SurrenderEntry> BestChartSurrenders(const BestChart& chart);

// Writes the chart's cells into the play table; returns the number of cells
// that changed.
int ApplyBestChart(const BestChart& chart, StrategyTables& tables);

} // namespace kelvane
