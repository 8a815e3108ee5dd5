// What surrender and a 6 to 5 blackjack are worth to the exact analyzer,
// checked against published figures, and how one decision prices surrender.

#include <gtest/gtest.h>

#include "analysis/Analyzer.h"
#include "settings/SettingsFile.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

// The shipped rules: six decks, dealer stands on soft 17, double any two
// cards, double after split, up to three hands.
AnalysisRules Shipped(SurrenderRule surrender = SurrenderRule::None, BlackjackPayout pays = BlackjackPayout::ThreeToTwo)
{
    return AnalysisRules::FromSettings(DefaultSettings(), surrender, pays);
}

double Best(const AnalysisRules& rules)
{
    return BestRoundValue(rules, ShoeComposition::FullShoe(rules.decks));
}

// Published effects of the rules on the player's expectation, six decks
// (blackjackreview.com, "Blackjack Rule Variations and Odds", six-deck base
// game: late surrender +0.08 %, early surrender against an Ace +0.39 % and
// against a ten +0.24 %, blackjack paying 6 to 5 -1.36 %; thecolorofblackjack.com
// and blackjack3000.com give late surrender +0.06 to +0.07 % and 6 to 5
// -1.39 to -1.4 %).
TEST(SurrenderPricing, LateEarlyAndSixToFiveAgreeWithPublishedFigures)
{
    const double plain = Best(Shipped());
    const double late = Best(Shipped(SurrenderRule::Late)) - plain;
    const double early = Best(Shipped(SurrenderRule::Early)) - plain;
    const double sixToFive = Best(Shipped(SurrenderRule::None, BlackjackPayout::SixToFive)) - plain;
    EXPECT_GT(late, 0.0006);
    EXPECT_LT(late, 0.0010);
    EXPECT_GT(early, 0.0055);
    EXPECT_LT(early, 0.0070);
    EXPECT_GT(sixToFive, -0.0142);
    EXPECT_LT(sixToFive, -0.0132);
    // 6 to 5 takes 0.3 bets from every blackjack the dealer does not match:
    // exactly, off the top of six decks, 2 x 24/312 x 96/311 x (1 - the
    // dealer's blackjack from the 310 cards left).
    const double dealerMatches = 2.0 * 23 / 310 * 95 / 309;
    EXPECT_NEAR(sixToFive, -0.3 * 2.0 * 24 / 312 * 96 / 311 * (1 - dealerMatches), 1e-12);

    // The play table that surrenders basic strategy's hands (the shipped
    // deviations' entries: 15 v 10, 16 v 9, 10, A) gains nearly all of it.
    const StrategyTables chart = DefaultStrategy();
    const Deviations shipped = DefaultDeviations(false);
    const ShoeComposition shoe = ShoeComposition::FullShoe(6);
    const double chartPlain = ChartRoundValue(Shipped(), chart, SeatPlay::KeepHouseRules, shoe, shipped.surrenders);
    const double chartLate =
        ChartRoundValue(Shipped(SurrenderRule::Late), chart, SeatPlay::KeepHouseRules, shoe, shipped.surrenders);
    EXPECT_EQ(chartPlain, ChartRoundValue(Shipped(), chart, SeatPlay::KeepHouseRules, shoe))
        << "no surrender: the entries change nothing";
    EXPECT_GT(chartLate - chartPlain, 0.0006);
    EXPECT_LT(chartLate - chartPlain, 0.0010);
    EXPECT_LE(chartLate, Best(Shipped(SurrenderRule::Late))) << "no table beats the best play";
}

TEST(SurrenderPricing, ADecisionPricesSurrenderWhereTheRulesAllowIt)
{
    ShoeComposition shoe = ShoeComposition::FullShoe(6);
    shoe.Remove(10);
    shoe.Remove(6);
    shoe.Remove(10);
    const DecisionHand sixteen{{10, 6}, 1};

    const ActionValues none = AnalyzeDecision(Shipped(), sixteen, 10, shoe);
    EXPECT_FALSE(none.surrender);
    EXPECT_FALSE(none.Value('R'));

    const ActionValues late = AnalyzeDecision(Shipped(SurrenderRule::Late), sixteen, 10, shoe);
    ASSERT_TRUE(late.surrender);
    EXPECT_EQ(*late.surrender, -0.5);
    EXPECT_FALSE(late.beforePeek);
    EXPECT_EQ(late.best, 'R');
    EXPECT_EQ(late.stand, none.stand) << "the other actions keep their values after the peek";
    EXPECT_EQ(*PriceOfAction(late, 'R'), 0);
    EXPECT_NEAR(*PriceOfAction(late, 'S'), -0.5 - late.stand, 1e-12);
    EXPECT_GT(*PriceOfAction(late, 'H'), 0);

    // Early against a ten: every value before the dealer's look, which takes
    // the bet (and no more) with the Ace in the hole.
    const ActionValues early = AnalyzeDecision(Shipped(SurrenderRule::Early), sixteen, 10, shoe);
    const double bj = static_cast<double>(shoe.counts[11]) / shoe.Total();
    EXPECT_TRUE(early.beforePeek);
    EXPECT_EQ(*early.surrender, -0.5);
    EXPECT_NEAR(early.stand, none.stand * (1 - bj) - bj, 1e-12);
    EXPECT_NEAR(early.hit, none.hit * (1 - bj) - bj, 1e-12);
    EXPECT_EQ(early.best, 'R');
    // Early against a 9: no look, so the same as late.
    const ActionValues nine = AnalyzeDecision(Shipped(SurrenderRule::Early), sixteen, 9, shoe);
    EXPECT_FALSE(nine.beforePeek);
    EXPECT_EQ(*nine.surrender, -0.5);

    // Not on three cards, not after a split; and an 11 doubles rather than
    // gives up.
    EXPECT_FALSE(AnalyzeDecision(Shipped(SurrenderRule::Late), DecisionHand{{5, 5, 6}, 1}, 10, shoe).surrender);
    EXPECT_FALSE(AnalyzeDecision(Shipped(SurrenderRule::Late), DecisionHand{{10, 6}, 2}, 10, shoe).surrender);
    const ActionValues eleven = AnalyzeDecision(Shipped(SurrenderRule::Late), DecisionHand{{5, 6}, 1}, 10, shoe);
    ASSERT_TRUE(eleven.surrender);
    EXPECT_EQ(eleven.best, 'D');
}

} // namespace
} // namespace kelvane
