#include "progress/SituationHand.h"

#include <utility>
#include <vector>

#include "drills/PlayingDrill.h"

namespace kelvane {

namespace {

constexpr int kLastHardTwoCardRow = 19;
constexpr int kFirstSoftRow = 22;
constexpr int kLastSoftRow = 29;
constexpr int kFirstPairRow = 30;

// A card of the given value 2..11 in a random suit; a ten is any of the four
// ten-cards.
int RandomCardOfValue(int value, Random& random)
{
    const int suit = static_cast<int>(random.Below(4));
    int rank = value == 11 ? 1 : value;
    if (value == 10) {
        rank = 10 + static_cast<int>(random.Below(4));
    }
    return suit * 13 + rank;
}

// The two card values that make the row, chosen at random where several do.
std::optional<std::pair<int, int>> RowValues(int row, Random& random)
{
    if (row >= kFirstPairRow && row <= kLastPlayRow) {
        const int value = row - 28;
        return std::pair{value, value};
    }
    if (row >= kFirstSoftRow && row <= kLastSoftRow) {
        return std::pair{11, row - 20};
    }
    if (row >= 5 && row <= kLastHardTwoCardRow) {
        std::vector<std::pair<int, int>> ways;
        for (int low = 2; low <= 10; ++low) {
            const int high = row - low;
            if (high > low && high <= 10) {
                ways.emplace_back(high, low);
            }
        }
        return ways[random.Below(static_cast<uint32_t>(ways.size()))];
    }
    return std::nullopt;
}

} // namespace

bool SituationDealable(int row)
{
    return (row >= 5 && row <= kLastHardTwoCardRow) || (row >= kFirstSoftRow && row <= kLastPlayRow);
}

std::optional<DrillHand> SituationHand(const StrategyTables& tables, Situation situation, Random& random)
{
    if (situation.dealerUp < 2 || situation.dealerUp > 11) {
        return std::nullopt;
    }
    const auto values = RowValues(situation.row, random);
    if (!values) {
        return std::nullopt;
    }
    const int card1 = RandomCardOfValue(values->first, random);
    const int card2 = RandomCardOfValue(values->second, random);
    const int up = RandomCardOfValue(situation.dealerUp, random);
    return StrategyDrillHand(tables, card1, card2, up);
}

} // namespace kelvane
