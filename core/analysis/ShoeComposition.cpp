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

AnalysisRules AnalysisRules::FromSettings(const Settings& settings, SurrenderRule surrender,
                                          BlackjackPayout blackjackPays)
{
    AnalysisRules rules;
    rules.decks = std::clamp<int>(settings.decks, 1, 8);
    rules.dealerHitsSoft17 = settings.dealerHitsSoft17 == 1;
    const PlayRules play = PlayRulesOf(settings);
    rules.doubleRule = play.doubling;
    rules.doubleAfterSplit = play.doubleAfterSplit;
    rules.maxHands = play.maxHands;
    rules.surrender = surrender;
    rules.blackjackPays = blackjackPays;
    return rules;
}

} // namespace kelvane
