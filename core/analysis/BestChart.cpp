#include "analysis/BestChart.h"

#include <map>
#include <utility>
#include <vector>

#include "analysis/Analyzer.h"
#include "rules/HandTotal.h"

namespace kelvane {

namespace {

// Sums of values and weights of every action over the hands of one row.
struct RowSums {
    std::map<char, double> value;
    double weight = 0;
    bool any = false;
};

constexpr char kLetters[] = {'S', 'H', 'D', 'P', 'R'};

int RowOf(const std::vector<int>& cards)
{
    if (cards.size() == 2 && cards[0] == cards[1]) {
        return cards[0] + 28;
    }
    const HandTotal total = TotalOfValues(cards);
    if (total.IsSoft() && total.soft != 21) {
        return total.soft + 9;
    }
    return total.soft;
}

// Adds the hand's values, weighed by its chance from the shoe and, for values
// after the dealer's look, by "the dealer has no blackjack" (the values are
// given that he has none). Values before the look (early surrender against
// a ten or an Ace) weigh by the hand's chance alone: then every action's
// value, surrender's included, counts the dealer's blackjack.
void AddHand(RowSums& sums, const AnalysisRules& rules, const std::vector<int>& cards, int up,
             const ShoeComposition& full, bool hitOrStandOnly)
{
    ShoeComposition shoe = full;
    shoe.Remove(up);
    double chance = 1;
    for (int c : cards) {
        const int total = shoe.Total();
        if (shoe.counts[c] == 0) {
            return;
        }
        chance *= static_cast<double>(shoe.counts[c]) / total;
        shoe.Remove(c);
    }
    const double left = shoe.Total();
    const double blackjack = up == 11 ? shoe.counts[10] / left : (up == 10 ? shoe.counts[11] / left : 0.0);
    const ActionValues values = AnalyzeDecision(rules, {cards, 1}, up, shoe);
    const double weight = values.beforePeek ? chance : chance * (1 - blackjack);
    for (char letter : kLetters) {
        if (hitOrStandOnly && letter != 'S' && letter != 'H') {
            continue;
        }
        if (const std::optional<double> v = values.Value(letter)) {
            sums.value[letter] += weight * *v;
        } else {
            sums.value[letter] = -1e300; // not allowed for this row
        }
    }
    sums.weight += weight;
    sums.any = true;
}

// The row's best action other than surrender, and its summed value.
std::pair<char, double> BestPlay(const RowSums& sums)
{
    char best = 'S';
    double bestValue = -1e301;
    for (char letter : {'S', 'H', 'D', 'P'}) {
        auto found = sums.value.find(letter);
        if (found != sums.value.end() && found->second > bestValue) {
            best = letter;
            bestValue = found->second;
        }
    }
    return {best, bestValue};
}

bool SurrenderBest(const RowSums& sums, double bestPlay)
{
    auto found = sums.value.find('R');
    return found != sums.value.end() && found->second > bestPlay;
}

SurrenderEntry EntryOfRow(int row, int up)
{
    if (row >= 30) {
        return {HandKind::Pair, row - 28, up};
    }
    if (row >= 22) {
        return {HandKind::Soft, row - 9, up};
    }
    return {HandKind::Hard, row, up};
}

} // namespace

bool BestChartRow(int row)
{
    return (row >= 5 && row <= 21) || (row >= 22 && row <= 29) || (row >= 30 && row <= 39);
}

BestChart ComputeBestChart(const AnalysisRules& rules)
{
    const ShoeComposition full = ShoeComposition::FullShoe(rules.decks);
    BestChart chart;
    for (int up = 2; up <= 11; ++up) {
        std::array<RowSums, kLastPlayRow + 1> rows;
        for (int a = 2; a <= 11; ++a) {
            for (int b = a; b <= 11; ++b) {
                if (a + b == 21) {
                    continue; // a blackjack: nothing to decide
                }
                // Both orders of two different cards weigh the same.
                const int row = RowOf({a, b});
                AddHand(rows[row], rules, {a, b}, up, full, false);
                if (a != b) {
                    AddHand(rows[row], rules, {b, a}, up, full, false);
                }
            }
        }
        // Hard 20 and 21 come only from three cards or more.
        for (int a = 2; a <= 10; ++a) {
            for (int b = a; b <= 10; ++b) {
                for (int c = b; c <= 10; ++c) {
                    const int row = a + b + c;
                    if (row == 20 || row == 21) {
                        AddHand(rows[row], rules, {a, b, c}, up, full, true);
                    }
                }
            }
        }
        for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
            if (BestChartRow(row) && rows[row].any) {
                const auto [letter, value] = BestPlay(rows[row]);
                chart.cells[row][up] = letter;
                chart.surrender[row][up] = SurrenderBest(rows[row], value);
            }
        }
    }
    return chart;
}

std::string BestChartLetters(const BestChart& chart, int row)
{
    std::string letters;
    for (int up = 2; up <= 11; ++up) {
        letters += chart.cells[row][up] == 0 ? '?' : (chart.surrender[row][up] ? 'R' : chart.cells[row][up]);
    }
    return letters;
}

std::vector<SurrenderEntry> BestChartSurrenders(const BestChart& chart)
{
    std::vector<SurrenderEntry> entries;
    for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
        for (int up = 2; up <= 11; ++up) {
            if (chart.surrender[row][up]) {
                entries.push_back(EntryOfRow(row, up));
            }
        }
    }
    return entries;
}

int ApplyBestChart(const BestChart& chart, StrategyTables& tables)
{
    int changed = 0;
    for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
        for (int up = 2; up <= 11; ++up) {
            const char letter = chart.cells[row][up];
            if (letter == 0) {
                continue;
            }
            const std::string cell(1, letter);
            if (tables.playStrategy[up][row] != cell) {
                tables.playStrategy[up][row] = cell;
                ++changed;
            }
        }
    }
    return changed;
}

} // namespace kelvane
