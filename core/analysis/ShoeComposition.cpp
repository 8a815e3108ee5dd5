#include "analysis/ShoeComposition.h"

#include <algorithm>

namespace kelvane {

ShoeComposition ShoeComposition::FullShoe(int decks)
{
    ShoeComposition shoe;
    for (int value = 2; value <= 9; ++value) {
        shoe.counts[value] = 4 * decks;
    }
    shoe.counts[10] = 16 * decks;
    shoe.counts[11] = 4 * decks;
    return shoe;
}

int ShoeComposition::Total() const
{
    int total = 0;
    for (int value = 2; value <= 11; ++value) {
        total += counts[value];
    }
    return total;
}

bool ShoeComposition::Remove(int value)
{
    if (value < 2 || value > 11 || counts[value] <= 0) {
        return false;
    }
    --counts[value];
    return true;
}

AnalysisRules AnalysisRules::FromSettings(const Settings& settings)
{
    AnalysisRules rules;
    rules.decks = std::clamp<int>(settings.decks, 1, 8);
    rules.dealerHitsSoft17 = settings.dealerHitsSoft17 == 1;
    if (settings.doubleAny2 != 0) {
        rules.doubleRule = DoubleRule::AnyTwo;
    } else if (settings.double9to11 != 0) {
        rules.doubleRule = DoubleRule::NineToEleven;
    } else if (settings.double10to11 != 0) {
        rules.doubleRule = DoubleRule::TenToEleven;
    } else {
        rules.doubleRule = DoubleRule::Never;
    }
    rules.doubleAfterSplit = settings.doubleAfterSplit != 0;
    rules.maxHands = settings.splitOnce != 0 ? 2 : 3;
    return rules;
}

bool DoubleRuleAllows(DoubleRule rule, int twoCardTotal)
{
    switch (rule) {
    case DoubleRule::AnyTwo:
        return true;
    case DoubleRule::NineToEleven:
        return twoCardTotal > 8 && twoCardTotal < 12;
    case DoubleRule::TenToEleven:
        return twoCardTotal >= 10 && twoCardTotal <= 11;
    case DoubleRule::Never:
        return false;
    }
    return false;
}

} // namespace kelvane
