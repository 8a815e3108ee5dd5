// The texts and judgements of the progress records: situations as words, the
// deck-estimation verdict and the derived percentages.

#include <gtest/gtest.h>

#include "progress/ProgressRecords.h"

namespace kelvane {
namespace {

// Each situation is a play-table row and a dealer up-card, with 11 for an Ace. The expected texts
// read rows 12 to 21 as hard totals, 22 to 29 as soft totals one ace plus row minus 20 (27 gives
// A7, soft 18), and 30 to 39 as pairs of row minus 28 (36 gives 8-8), with 38 as 10-10 and 39 as
// A-A.
TEST(ProgressRecords, SituationText)
{
    struct Case {
        Situation situation;
        const char* text;
    };
    const Case cases[] = {
        {{12, 3}, "hard 12 against 3"},        {{16, 10}, "hard 16 against 10"},
        {{21, 11}, "hard 21 against Ace"},     {{22, 2}, "soft 13 (A2) against 2"},
        {{27, 10}, "soft 18 (A7) against 10"}, {{29, 6}, "soft 20 (A9) against 6"},
        {{30, 5}, "pair 2-2 against 5"},       {{36, 11}, "pair 8-8 against Ace"},
        {{38, 6}, "pair 10-10 against 6"},     {{39, 10}, "pair A-A against 10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SituationText(c.situation), c.text);
    }
}

TEST(ProgressRecords, EstimationIsRightWhenItIsTheTrueFigureToTheHalfDeck)
{
    struct Case {
        double answered;
        double actual;
        bool right;
    };
    const Case cases[] = {
        {3.0, 3.0, true},    {3.0, 3.2, true},  {3.5, 3.3, true},  // 3.3 rounds to 3.5
        {3.0, 3.3, false},   {3.0, 3.75, false}, {4.0, 3.75, true}, // 3.75 rounds to 4
        {2.5, 3.0, false},   {3.5, 3.0, false},                     // half a deck off
        {0.0, 0.2, true},    {0.5, 0.2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EstimationRight(c.answered, c.actual), c.right) << c.answered << " for " << c.actual;
    }
}

// Each percentage is empty while its divisor is zero.
TEST(ProgressRecords, PercentagesNeedSomethingToJudge)
{
    PeriodSummary period;
    EXPECT_FALSE(period.playingAccuracy());
    EXPECT_FALSE(period.bettingAccuracy());
    EXPECT_FALSE(period.errorsPer100Hands());
    period.hands = 8;
    period.decisions = 10;
    period.playingErrors = 2;
    period.bets = 4;
    period.bettingErrors = 1;
    // 80 is 8 right of 10 decisions and 75 is 3 right of 4 bets.
    EXPECT_DOUBLE_EQ(*period.playingAccuracy(), 80.0);
    EXPECT_DOUBLE_EQ(*period.bettingAccuracy(), 75.0);
    // 25 is the 2 playing errors per 8 hands times 100, so the betting error does not enter this
    // figure.
    EXPECT_DOUBLE_EQ(*period.errorsPer100Hands(), 25.0);
    DrillSummary drill;
    drill.runs = 3;
    EXPECT_FALSE(drill.shareRight()); // runs without the count asked
    drill.asked = 2;
    drill.right = 1;
    EXPECT_DOUBLE_EQ(*drill.shareRight(), 50.0);
}

} // namespace
} // namespace kelvane
