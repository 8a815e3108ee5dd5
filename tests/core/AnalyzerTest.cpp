#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>

#include "ShoeFixtures.h"
#include "analysis/Analyzer.h"
#include "analysis/DealerOdds.h"
#include "analysis/HandEvaluator.h"
#include "engine/Engine.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

constexpr int k17 = static_cast<int>(DealerEnd::Seventeen);
constexpr int k18 = static_cast<int>(DealerEnd::Eighteen);
constexpr int k20 = static_cast<int>(DealerEnd::Twenty);
constexpr int k21 = static_cast<int>(DealerEnd::TwentyOne);
constexpr int kBust = static_cast<int>(DealerEnd::Bust);
constexpr int kBlackjack = static_cast<int>(DealerEnd::Blackjack);

using test::FullShoeLess;
using test::Shoe;

TEST(DealerOdds, SmallShoesWorkedByHand)
{
    struct Case {
        const char* name;
        ShoeComposition shoe;
        int up;
        bool hitsSoft17;
        bool afterPeek;
        DealerOdds expected;
    };
    const Case cases[] = {
        // Only tens: 7 + 10 stands on 17.
        {"7 up, tens", Shoe({{10, 4}}), 7, false, false, {1, 0, 0, 0, 0, 0, 0}},
        // Hole 10 (1/2): 20. Hole 6: 16, then the last card, a 10: bust.
        {"10 up, 10 and 6", Shoe({{10, 1}, {6, 1}}), 10, false, false, {0, 0, 0, 0.5, 0, 0.5, 0}},
        // Hole 10: blackjack. Hole 5: soft 16, then 10 then 2 (18) or 2 (soft
        // 18). Hole 2: soft 13, then 10 then 5 (18) or 5 (soft 18).
        {"Ace up, before the peek",
         Shoe({{10, 1}, {5, 1}, {2, 1}}),
         11,
         false,
         false,
         {0, 2.0 / 3, 0, 0, 0, 0, 1.0 / 3}},
        {"Ace up, after the peek", Shoe({{10, 1}, {5, 1}, {2, 1}}), 11, false, true, {0, 1, 0, 0, 0, 0, 0}},
        // Soft 17 (Ace, 6) stands or draws the 4 to 21; Ace, 4 draws the 6.
        {"soft 17 stands", Shoe({{6, 1}, {4, 1}}), 11, false, false, {0.5, 0, 0, 0, 0.5, 0, 0}},
        {"soft 17 hits", Shoe({{6, 1}, {4, 1}}), 11, true, false, {0, 0, 0, 0, 1, 0, 0}},
        // Ten up, Ace in the hole every time but one: after the peek only the 9 is left.
        {"10 up, after the peek", Shoe({{11, 3}, {9, 1}}), 10, false, true, {0, 0, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DealerOdds odds = ComputeDealerOdds(c.shoe, c.up, c.hitsSoft17, c.afterPeek);
        for (int e = 0; e < kDealerEnds; ++e) {
            EXPECT_NEAR(odds[e], c.expected[e], 1e-12) << c.name << ", end " << e;
        }
    }
}

TEST(DealerOdds, EveryRowSumsToOneAndThePeekRemovesTheBlackjack)
{
    for (int decks : {1, 2, 6, 8}) {
        for (bool hitsSoft17 : {false, true}) {
            const auto table = DealerOddsByUpCard(ShoeComposition::FullShoe(decks), hitsSoft17);
            for (int up = 2; up <= 11; ++up) {
                const double sum = std::accumulate(table[up].begin(), table[up].end(), 0.0);
                EXPECT_NEAR(sum, 1.0, 1e-12) << decks << " decks, up " << up;
                EXPECT_EQ(table[up][kBlackjack], 0.0) << "after the peek, up " << up;
            }
            // Before the peek an Ace up makes a blackjack with every ten left.
            const ShoeComposition rest = FullShoeLess(decks, {11});
            const DealerOdds open = ComputeDealerOdds(rest, 11, hitsSoft17, false);
            EXPECT_NEAR(open[kBlackjack], 16.0 * decks / (52 * decks - 1), 1e-12);
        }
    }
    // One deck, 6 up: the dealer busts about 42% of the time.
    const DealerOdds six = ComputeDealerOdds(FullShoeLess(1, {6}), 6, false, true);
    EXPECT_GT(six[kBust], 0.40);
    EXPECT_LT(six[kBust], 0.44);
    // Hitting soft 17 moves weight from 17 to the other ends.
    const DealerOdds s17 = ComputeDealerOdds(FullShoeLess(6, {11}), 11, false, true);
    const DealerOdds h17 = ComputeDealerOdds(FullShoeLess(6, {11}), 11, true, true);
    EXPECT_LT(h17[k17], s17[k17]);
    EXPECT_GT(h17[kBust], s17[kBust]);
}

TEST(DealerOdds, AnEmptyOrTooSmallShoeIsRefusedWithAMessage)
{
    EXPECT_THROW(ComputeDealerOdds(ShoeComposition{}, 6, false, false), AnalysisError);
    // 2, 2, 2 and 2 reach only 8 before the shoe is empty.
    try {
        ComputeDealerOdds(Shoe({{2, 3}}), 2, false, false);
        ADD_FAILURE() << "no error for a shoe that runs out";
    } catch (const AnalysisError& e) {
        EXPECT_NE(std::string(e.what()).find("too few"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ComputeDealerOdds(Shoe({{10, 4}}), 1, false, false), AnalysisError);
}

// An independent count, written plainly: the hole card is drawn first and a
// blackjack hole card is left out (the peek), then the player's double card,
// then the dealer draws. Stand is the same without the player's card.
double NaiveDealerResult(std::array<int, 12>& counts, int hard, bool ace, int player)
{
    int left = 0;
    for (int v = 2; v <= 11; ++v) {
        left += counts[v];
    }
    const int total = ace && hard + 10 <= 21 ? hard + 10 : hard;
    if (total >= 17) {
        return total > 21 || player > total ? 1.0 : (player == total ? 0.0 : -1.0);
    }
    double result = 0;
    for (int v = 2; v <= 11; ++v) {
        if (counts[v] == 0) {
            continue;
        }
        const double p = static_cast<double>(counts[v]) / left;
        --counts[v];
        result += p * NaiveDealerResult(counts, hard + (v == 11 ? 1 : v), ace || v == 11, player);
        ++counts[v];
    }
    return result;
}

double NaiveValue(const ShoeComposition& known, int up, int playerHard, bool playerAce, bool doubles)
{
    std::array<int, 12> counts = known.counts;
    double noBlackjack = 0;
    double value = 0;
    const int total = known.Total();
    for (int hole = 2; hole <= 11; ++hole) {
        if (counts[hole] == 0 || (up == 11 && hole == 10) || (up == 10 && hole == 11)) {
            continue;
        }
        const double pHole = static_cast<double>(counts[hole]) / total;
        noBlackjack += pHole;
        --counts[hole];
        const int dealerHard = (up == 11 ? 1 : up) + (hole == 11 ? 1 : hole);
        const bool dealerAce = up == 11 || hole == 11;
        if (!doubles) {
            const int player = playerAce && playerHard + 10 <= 21 ? playerHard + 10 : playerHard;
            value += pHole * NaiveDealerResult(counts, dealerHard, dealerAce, player);
        } else {
            for (int card = 2; card <= 11; ++card) {
                if (counts[card] == 0) {
                    continue;
                }
                const double pCard = static_cast<double>(counts[card]) / (total - 1);
                --counts[card];
                const int hard = playerHard + (card == 11 ? 1 : card);
                const bool ace = playerAce || card == 11;
                const int player = ace && hard + 10 <= 21 ? hard + 10 : hard;
                value +=
                    pHole * pCard * 2 * (player > 21 ? -1.0 : NaiveDealerResult(counts, dealerHard, dealerAce, player));
                ++counts[card];
            }
        }
        ++counts[hole];
    }
    return value / noBlackjack;
}

TEST(AnalyzeDecision, ValuesWorkedByHand)
{
    AnalysisRules rules;
    // 6, 5 against a 6 with 10, 10, 5 left. Standing: the dealer busts when
    // the 10 comes before the 5 (1/3), else makes 21: -1/3. Doubling: a 10
    // (2/3) gives 21 against the dealer's 21, a push; the 5 (1/3) gives 16
    // and the dealer's 6, 10, 10 busts: 2 x 1/3. Hitting: the 10 gives 21
    // (stand, 0), the 5 gives 16 (stand, +1): 1/3.
    const ActionValues v = AnalyzeDecision(rules, {{6, 5}}, 6, Shoe({{10, 2}, {5, 1}}));
    EXPECT_NEAR(v.stand, -1.0 / 3, 1e-12);
    EXPECT_NEAR(v.hit, 1.0 / 3, 1e-12);
    ASSERT_TRUE(v.doubleDown);
    EXPECT_NEAR(*v.doubleDown, 2.0 / 3, 1e-12);
    EXPECT_FALSE(v.split);
    EXPECT_EQ(v.best, 'D');

    // 20 against a 6 with the same cards: the dealer busts 1/3 and makes 21 2/3.
    const ActionValues twenty = AnalyzeDecision(rules, {{10, 10}}, 6, Shoe({{10, 2}, {5, 1}}));
    EXPECT_NEAR(twenty.stand, -1.0 / 3, 1e-12);

    // Split Aces against a 6 with only tens left: each Ace makes 21 and the
    // dealer's 6, 10, 10 busts, so both hands win (as does a double: 12
    // against the dealer's bust).
    const ActionValues aces = AnalyzeDecision(rules, {{11, 11}}, 6, Shoe({{10, 5}}));
    ASSERT_TRUE(aces.split);
    EXPECT_NEAR(*aces.split, 2.0, 1e-12);
    EXPECT_NEAR(*aces.doubleDown, 2.0, 1e-12);
    EXPECT_NEAR(aces.stand, 1.0, 1e-12);
}

TEST(AnalyzeDecision, OneDeckValuesAgreeWithAPlainCountDrawingTheHoleCardFirst)
{
    AnalysisRules rules;
    rules.decks = 1;
    struct Case {
        const char* name;
        int first;
        int second;
        int up;
    };
    const Case cases[] = {
        {"20 against 6", 10, 10, 6},        {"11 against 6", 6, 5, 6}, {"16 against 10", 10, 6, 10},
        {"soft 18 against Ace", 11, 7, 11}, {"12 against 2", 7, 5, 2}, {"11 against 10", 8, 3, 10},
    };
    for (const Case& c : cases) {
        const ShoeComposition known = FullShoeLess(1, {c.first, c.second, c.up});
        const ActionValues v = AnalyzeDecision(rules, {{c.first, c.second}}, c.up, known);
        const int hard = (c.first == 11 ? 1 : c.first) + (c.second == 11 ? 1 : c.second);
        const bool ace = c.first == 11 || c.second == 11;
        EXPECT_NEAR(v.stand, NaiveValue(known, c.up, hard, ace, false), 1e-12) << c.name;
        ASSERT_TRUE(v.doubleDown) << c.name;
        EXPECT_NEAR(*v.doubleDown, NaiveValue(known, c.up, hard, ace, true), 1e-12) << c.name;
    }
    // The well-known one-deck plays: double 11 against 6, stand on 20 against
    // 6, split 8s against 10.
    EXPECT_EQ(AnalyzeDecision(rules, {{6, 5}}, 6, FullShoeLess(1, {6, 5, 6})).best, 'D');
    EXPECT_EQ(AnalyzeDecision(rules, {{10, 10}}, 6, FullShoeLess(1, {10, 10, 6})).best, 'S');
    EXPECT_EQ(AnalyzeDecision(rules, {{8, 8}}, 10, FullShoeLess(1, {8, 8, 10})).best, 'P');
}

// A plain count in which the player's cards come before the hole card (any
// order of unseen cards is as likely as any other). Values are of the result
// times "the dealer has no blackjack", as the evaluator keeps them.
double NaiveStandNoBlackjack(std::array<int, 12>& counts, int up, int player)
{
    int left = 0;
    for (int v = 2; v <= 11; ++v) {
        left += counts[v];
    }
    double value = 0;
    for (int hole = 2; hole <= 11; ++hole) {
        if (counts[hole] == 0 || (up == 11 && hole == 10) || (up == 10 && hole == 11)) {
            continue;
        }
        const double p = static_cast<double>(counts[hole]) / left;
        --counts[hole];
        value += p * (player > 21 ? -1.0
                                  : NaiveDealerResult(counts, (up == 11 ? 1 : up) + (hole == 11 ? 1 : hole),
                                                      up == 11 || hole == 11, player));
        ++counts[hole];
    }
    return value;
}

// The hit's value, playing on at its best (stand or hit) after every card.
double NaiveHit(std::array<int, 12>& counts, int up, int hard, bool ace)
{
    int left = 0;
    for (int v = 2; v <= 11; ++v) {
        left += counts[v];
    }
    double hit = 0;
    for (int card = 2; card <= 11; ++card) {
        if (counts[card] == 0) {
            continue;
        }
        const double p = static_cast<double>(counts[card]) / left;
        const int newHard = hard + (card == 11 ? 1 : card);
        const bool newAce = ace || card == 11;
        --counts[card];
        const int total = newAce && newHard + 10 <= 21 ? newHard + 10 : newHard;
        const double stand = NaiveStandNoBlackjack(counts, up, total);
        hit += p * (newHard > 21 ? stand : std::max(stand, NaiveHit(counts, up, newHard, newAce)));
        ++counts[card];
    }
    return hit;
}

double NaiveHitValue(const ShoeComposition& known, int up, int playerHard, bool playerAce)
{
    std::array<int, 12> counts = known.counts;
    const double total = known.Total();
    const double noBlackjack =
        1 - (up == 11 ? counts[10] / total : 0) - (up == 10 ? counts[11] / total : 0);
    return NaiveHit(counts, up, playerHard, playerAce) / noBlackjack;
}

// The hit's value plays on at its best after every card; the evaluator skips
// what cannot matter (a stand on hard 11 or less, a hit that cannot reach the
// stand), which must change no value.
TEST(AnalyzeDecision, HitValuesAgreeWithAPlainCountOfEveryOrder)
{
    AnalysisRules rules;
    rules.decks = 1;
    ShoeComposition fewSmall = ShoeComposition::FullShoe(1);
    fewSmall.counts[2] = fewSmall.counts[3] = fewSmall.counts[4] = 1;
    struct Case {
        const char* name;
        ShoeComposition shoe;
        int first;
        int second;
        int up;
    };
    const Case cases[] = {
        {"12 against 6", ShoeComposition::FullShoe(1), 10, 2, 6},
        {"16 against 10", ShoeComposition::FullShoe(1), 10, 6, 10},
        {"17 against 9", ShoeComposition::FullShoe(1), 10, 7, 9},
        {"soft 17 against 10", ShoeComposition::FullShoe(1), 11, 6, 10},
        {"soft 19 against Ace", ShoeComposition::FullShoe(1), 11, 8, 11},
        {"9 against 7, few small cards", fewSmall, 5, 4, 7},
        {"8 against 5, few small cards", fewSmall, 5, 3, 5},
    };
    for (const Case& c : cases) {
        ShoeComposition known = c.shoe;
        known.Remove(c.first);
        known.Remove(c.second);
        known.Remove(c.up);
        const ActionValues v = AnalyzeDecision(rules, {{c.first, c.second}}, c.up, known);
        const int hard = (c.first == 11 ? 1 : c.first) + (c.second == 11 ? 1 : c.second);
        EXPECT_NEAR(v.hit, NaiveHitValue(known, c.up, hard, c.first == 11 || c.second == 11), 1e-12) << c.name;
    }
}

TEST(AnalyzeDecision, TheHouseRulesDecideWhichActionsHaveAValue)
{
    AnalysisRules rules;
    rules.decks = 6;
    const auto values = [&](std::vector<int> cards, int seatHands) {
        ShoeComposition known = ShoeComposition::FullShoe(6);
        for (int v : cards) {
            known.Remove(v);
        }
        known.Remove(9);
        return AnalyzeDecision(rules, {cards, seatHands}, 9, known);
    };
    rules.doubleRule = DoubleRule::TenToEleven;
    EXPECT_FALSE(values({5, 4}, 1).doubleDown) << "9 under the 10-11 rule";
    EXPECT_TRUE(values({6, 4}, 1).doubleDown);
    rules.doubleRule = DoubleRule::NineToEleven;
    EXPECT_TRUE(values({5, 4}, 1).doubleDown);
    EXPECT_FALSE(values({11, 9}, 1).doubleDown) << "a soft hand counts its Ace as 11";
    rules.doubleRule = DoubleRule::AnyTwo;
    rules.doubleAfterSplit = false;
    EXPECT_FALSE(values({6, 5}, 2).doubleDown) << "no double after a split";
    EXPECT_FALSE(values({6, 5, 2}, 1).doubleDown) << "three cards";
    rules.maxHands = 2;
    EXPECT_TRUE(values({8, 8}, 1).split);
    EXPECT_FALSE(values({8, 8}, 2).split) << "split once";
    rules.maxHands = 3;
    EXPECT_TRUE(values({8, 8}, 2).split);
    EXPECT_FALSE(values({8, 8}, 3).split);
    // A hand of one card after a split may only hit or stand.
    const ActionValues single = values({8}, 2);
    EXPECT_FALSE(single.doubleDown);
    EXPECT_FALSE(single.split);
    EXPECT_EQ(single.best, 'H');
}

TEST(AnalyzeDecision, BadInputIsRefused)
{
    AnalysisRules rules;
    EXPECT_THROW(AnalyzeDecision(rules, {{10, 6}}, 10, ShoeComposition{}), AnalysisError);
    EXPECT_THROW(AnalyzeDecision(rules, {{10, 6}}, 10, Shoe({{2, 2}})), AnalysisError) << "too few to finish";
    EXPECT_THROW(AnalyzeDecision(rules, {{10, 6, 9}}, 10, ShoeComposition::FullShoe(1)), AnalysisError);
    EXPECT_THROW(AnalyzeDecision(rules, {{}}, 10, ShoeComposition::FullShoe(1)), AnalysisError);
    EXPECT_THROW(AnalyzeDecision(rules, {{10, 1}}, 10, ShoeComposition::FullShoe(1)), AnalysisError);
    EXPECT_THROW(AnalyzeDecision(rules, {{10, 6}}, 12, ShoeComposition::FullShoe(1)), AnalysisError);
    EXPECT_THROW(BestRoundValue(rules, ShoeComposition{}), AnalysisError);
    EXPECT_THROW(BestRoundValue(rules, Shoe({{10, 3}})), AnalysisError);
}

TEST(PriceOfAction, TheBestActionIsFreeAndEveryOtherCostsTheDifference)
{
    AnalysisRules rules;
    const ActionValues v = AnalyzeDecision(rules, {{6, 5}}, 6, Shoe({{10, 2}, {5, 1}}));
    struct Case {
        char letter;
        std::optional<double> price;
    };
    const Case cases[] = {{'D', 0.0}, {'H', 1.0 / 3}, {'S', 1.0}, {'P', std::nullopt}};
    for (const Case& c : cases) {
        const std::optional<double> price = PriceOfAction(v, c.letter);
        ASSERT_EQ(price.has_value(), c.price.has_value()) << c.letter;
        if (price) {
            EXPECT_NEAR(*price, *c.price, 1e-12) << c.letter;
        }
    }
    // Standing on 16 against a 10 off the top of six decks costs well under a
    // hundredth of a bet; standing on 11 costs over half a bet.
    AnalysisRules six;
    const ActionValues sixteen = AnalyzeDecision(six, {{10, 6}}, 10, FullShoeLess(6, {10, 6, 10}));
    EXPECT_GT(*PriceOfAction(sixteen, 'S'), 0.0);
    EXPECT_LT(*PriceOfAction(sixteen, 'S'), 0.02);
    const ActionValues eleven = AnalyzeDecision(six, {{6, 5}}, 6, FullShoeLess(6, {6, 5, 6}));
    EXPECT_GT(*PriceOfAction(eleven, 'S'), 0.5);
}

TEST(RoundValue, TheChartAndTheBestPlayOffTheTop)
{
    const StrategyTables chart = DefaultStrategy();
    AnalysisRules rules = AnalysisRules::FromSettings(DefaultSettings());
    // Six decks, stands on soft 17, double any two, double after split: a
    // basic strategy loses a little under half a percent.
    const double chartValue =
        ChartRoundValue(rules, chart, SeatPlay::FollowTable, ShoeComposition::FullShoe(rules.decks));
    const double bestValue = BestRoundValue(rules, ShoeComposition::FullShoe(rules.decks));
    EXPECT_GT(chartValue, -0.0050);
    EXPECT_LT(chartValue, -0.0035);
    EXPECT_GE(bestValue, chartValue) << "the best play is never worse than the chart the rules allow";
    EXPECT_LT(bestValue - chartValue, 0.001);
    // Fewer decks and a dealer standing on soft 17 favour the player.
    rules.decks = 1;
    const double oneDeck = ChartRoundValue(rules, chart, SeatPlay::FollowTable, ShoeComposition::FullShoe(1));
    EXPECT_GT(oneDeck, chartValue + 0.003);
    rules.dealerHitsSoft17 = true;
    EXPECT_LT(ChartRoundValue(rules, chart, SeatPlay::FollowTable, ShoeComposition::FullShoe(1)), oneDeck - 0.001);
}

// Doubling on 10 and 11 only, no double after a split, one split.
AnalysisRules TenElevenNoDasSplitOnce(int decks)
{
    AnalysisRules rules;
    rules.decks = decks;
    rules.doubleRule = DoubleRule::TenToEleven;
    rules.doubleAfterSplit = false;
    rules.maxHands = 2;
    return rules;
}

// The table's own seats double and split wherever the table says, so their
// value does not see the doubling and splitting rules; seats that keep the
// rules pay for them. Six decks, dealer standing on soft 17, the shipped
// table: -0.43 % as the table says under any rules, about -0.77 % within
// doubling on 10-11, no double after split and one split (the best play for
// those rules: -0.75 %).
TEST(RoundValue, SeatsThatKeepTheRulesPayForTheDoublingRule)
{
    const StrategyTables chart = DefaultStrategy();
    const ShoeComposition shoe = ShoeComposition::FullShoe(6);
    const AnalysisRules shipped = AnalysisRules::FromSettings(DefaultSettings());
    const AnalysisRules strict = TenElevenNoDasSplitOnce(6);
    const double tableShipped = ChartRoundValue(shipped, chart, SeatPlay::FollowTable, shoe);
    const double tableStrict = ChartRoundValue(strict, chart, SeatPlay::FollowTable, shoe);
    const double withinStrict = ChartRoundValue(strict, chart, SeatPlay::KeepHouseRules, shoe);
    const double bestStrict = BestRoundValue(strict, shoe);
    EXPECT_EQ(tableStrict, tableShipped) << "the table's seats ignore the doubling and splitting rules";
    EXPECT_NEAR(tableShipped, -0.00429, 0.00005);
    EXPECT_NEAR(withinStrict, -0.0077, 0.0002);
    EXPECT_NEAR(bestStrict, -0.0075, 0.0002);
    EXPECT_LE(withinStrict, bestStrict) << "no play within the rules beats the best play";
    // Under the shipped rules the two plays differ only where a hand of three
    // cards or more meets a "D": a hit as the table says, within the rules a
    // stand from soft 18 up, which is worth a little more.
    const double withinShipped = ChartRoundValue(shipped, chart, SeatPlay::KeepHouseRules, shoe);
    EXPECT_GT(withinShipped, tableShipped);
    EXPECT_LT(withinShipped - tableShipped, 0.0003);
    EXPECT_LE(withinShipped, BestRoundValue(shipped, shoe));
}

// One flat computer seat on the silent engine, every round from a freshly
// shuffled shoe.
struct FreshShoeTable {
    std::unique_ptr<GameState> gs = std::make_unique<GameState>();
    std::unique_ptr<SilentEngine> engine;
    double before = 0;
    bool started = false;

    FreshShoeTable(int decks, bool hitsSoft17, uint64_t seed, bool seatKeepsRules = false)
    {
        gs->settings = DefaultSettings();
        gs->strategy = DefaultStrategy();
        gs->settings.decks = static_cast<int16_t>(decks);
        gs->settings.dealerHitsSoft17 = hitsSoft17 ? 1 : 0;
        gs->settings.penetration = "0%"; // the cut card before the first card: a new shoe every round
        gs->settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::None, SeatKind::None};
        gs->settings.betStrategy = {0, 0, 0, 0};
        gs->settings.betUnit = {0, 1, 1, 1};
        gs->settings.recordErrors = 0;
        gs->trainerOptions.computerSeatsKeepHouseRules = seatKeepsRules;
        gs->fixedSeed = true;
        gs->random.Seed(seed);
        engine = std::make_unique<SilentEngine>(*gs);
        before = gs->settings.startBankroll[1];
    }
    // Plays one round; answers what the seat won or lost.
    double PlayRound()
    {
        started ? engine->Continue() : engine->StartGame();
        started = true;
        const double net = gs->seats[1].bankroll - before;
        before = gs->seats[1].bankroll;
        return net;
    }
};

// A mean and its standard error.
struct Estimate {
    double mean = 0;
    double stderror = 0;
};

class MeanOf {
public:
    void Add(double x)
    {
        ++n_;
        sum_ += x;
        sumSquares_ += x * x;
    }
    Estimate Result() const
    {
        const double n = static_cast<double>(n_);
        const double mean = sum_ / n;
        return {mean, std::sqrt(std::max(0.0, sumSquares_ / n - mean * mean) / n)};
    }

private:
    int64_t n_ = 0;
    double sum_ = 0;
    double sumSquares_ = 0;
};

// Fewer rounds under the sanitizers, which run the engine many times slower;
// the test allows three standard errors either way.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kAgreementRounds = 150'000;
// The seats' difference of about 0.34 % needs some 300,000 rounds before
// three standard errors are under half of it.
constexpr int64_t kSeatAgreementRounds = 360'000;
#else
constexpr int64_t kAgreementRounds = 600'000;
constexpr int64_t kSeatAgreementRounds = 600'000;
#endif

// Each deck count is played twice over the same shoes, the dealer standing on
// and hitting soft 17. Each result must agree with the exact value; and the
// difference of the two, taken round by round, moves only in the rounds where
// the dealer reaches soft 17, so its error is about a ninth of either
// result's (0.017 % of a bet against 0.15 %): a dealer who stands where the
// rules say hit, or hits where they say stand (a change of about 0.2 % of a
// bet), falls far outside it.
TEST(RoundValue, AgreesWithFreshShoeRoundsOfTheEngine)
{
    const StrategyTables chart = DefaultStrategy();
    for (int decks : {1, 8}) {
        SCOPED_TRACE(std::to_string(decks) + " decks");
        std::array<double, 2> exact{};
        for (bool hitsSoft17 : {false, true}) {
            Settings settings = DefaultSettings();
            settings.decks = static_cast<int16_t>(decks);
            settings.dealerHitsSoft17 = hitsSoft17 ? 1 : 0;
            exact[hitsSoft17 ? 1 : 0] = ChartRoundValue(AnalysisRules::FromSettings(settings), chart,
                                                        SeatPlay::FollowTable, ShoeComposition::FullShoe(decks));
        }
        const uint64_t seed = 20261213 + static_cast<uint64_t>(decks);
        FreshShoeTable stands(decks, false, seed);
        FreshShoeTable hits(decks, true, seed);
        MeanOf standing;
        MeanOf hitting;
        MeanOf difference;
        for (int64_t round = 0; round < kAgreementRounds; ++round) {
            const double s = stands.PlayRound();
            const double h = hits.PlayRound();
            standing.Add(s);
            hitting.Add(h);
            difference.Add(h - s);
        }
        EXPECT_GE(stands.gs->shuffles, kAgreementRounds) << "a fresh shoe every round";
        // The same shoes: the random numbers of both tables stayed in step.
        EXPECT_TRUE(stands.gs->shoe == hits.gs->shoe);
        const Estimate s = standing.Result();
        const Estimate h = hitting.Result();
        const Estimate d = difference.Result();
        EXPECT_NEAR(s.mean, exact[0], 3 * s.stderror) << "stands on soft 17: exact " << exact[0];
        EXPECT_NEAR(h.mean, exact[1], 3 * h.stderror) << "hits soft 17: exact " << exact[1];
        EXPECT_NEAR(d.mean, exact[1] - exact[0], 3 * d.stderror)
            << "hitting soft 17 less standing: exact " << exact[1] - exact[0] << ", error " << d.stderror;
        EXPECT_LT(3 * d.stderror, std::fabs(exact[1] - exact[0]) / 2) << "the comparison is sharp enough";
    }
}

// The engine's seats and the analyzer play the table alike, within the
// rules as well as without: over the same fresh shoes, a seat that keeps
// doubling on 10-11, no double after split and one split, less a seat that
// plays the table as it says, differs by the exact difference (about -0.34 %
// of a bet, measured to about 0.04 %). The difference moves only in rounds
// where the two seats play differently, which is what keeps it sharp.
TEST(RoundValue, SeatsWithinTheRulesAgreeWithFreshShoeRoundsOfTheEngine)
{
    const StrategyTables chart = DefaultStrategy();
    constexpr int kDecks = 6;
    const AnalysisRules rules = TenElevenNoDasSplitOnce(kDecks);
    const ShoeComposition shoe = ShoeComposition::FullShoe(kDecks);
    const double exact = ChartRoundValue(rules, chart, SeatPlay::KeepHouseRules, shoe) -
                         ChartRoundValue(rules, chart, SeatPlay::FollowTable, shoe);
    FreshShoeTable table(kDecks, false, 20261214, false);
    FreshShoeTable within(kDecks, false, 20261214, true);
    for (FreshShoeTable* t : {&table, &within}) {
        t->gs->settings.doubleAny2 = 0;
        t->gs->settings.double10to11 = 1;
        t->gs->settings.doubleAfterSplit = 0;
        t->gs->settings.splitOnce = 1;
        t->gs->settings.splitMultiple = 0;
    }
    MeanOf difference;
    for (int64_t round = 0; round < kSeatAgreementRounds; ++round) {
        const double a = table.PlayRound();
        const double b = within.PlayRound();
        difference.Add(b - a);
    }
    EXPECT_TRUE(table.gs->shoe == within.gs->shoe) << "the same shoes";
    const Estimate d = difference.Result();
    EXPECT_NEAR(d.mean, exact, 3 * d.stderror) << "exact " << exact << ", error " << d.stderror;
    EXPECT_LT(3 * d.stderror, std::fabs(exact) / 2) << "the comparison is sharp enough";
}

} // namespace
} // namespace kelvane
