#include <gtest/gtest.h>

#include <vector>

#include "rules/HandTotal.h"

namespace kelvane {
namespace {

struct TotalCase {
    std::vector<int> values;
    int hard;
    int soft;
    const char* text;
};

TEST(HandTotal, HardAndSoftTotalsAndTheirText)
{
    const TotalCase cases[] = {
        {{}, 0, 0, "0"},
        {{10, 7}, 17, 17, "17"},
        {{11, 6}, 7, 17, "7 / 17"},
        {{11, 11}, 2, 12, "2 / 12"},
        {{11, 11, 11, 11}, 4, 14, "4 / 14"},
        {{11, 10}, 11, 21, "21"},         // blackjack
        {{11, 6, 4}, 11, 21, "21"},       // soft 21 of three cards
        {{11, 6, 10}, 17, 17, "17"},      // the Ace has to count 1
        {{11, 11, 9}, 11, 21, "21"},      // only one Ace counts 11
        {{11, 11, 10}, 12, 12, "12"},
        {{10, 6, 9}, 25, 25, "25"},       // over 21
        {{11, 5, 5}, 11, 21, "21"},
        {{2, 2, 2, 2, 11, 11}, 10, 20, "10 / 20"},
        {{1, 6}, 7, 17, "7 / 17"},        // an Ace given as 1 counts alike
    };
    for (const TotalCase& c : cases) {
        const HandTotal total = TotalOfValues(c.values);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(total, (HandTotal{c.hard, c.soft}));
        EXPECT_EQ(HandTotalText(total), c.text);
    }
}

} // namespace
} // namespace kelvane
