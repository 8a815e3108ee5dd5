/*
 * Checks the strings and figures behind the statistics screens: percent and dollar text, outcome
 * and count-bucket labels, each seat's hand and count tables, error shares and rates, and each
 * seat's bankroll history. Percent text rounds toward minus infinity and shows 0% whenever the
 * whole is zero. The last tests run the Table engine and SilentEngine. They show that a push adds
 * a hand but no money, that only the table records settled hands into the history, and that
 * StartGame begins a new one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TableFixture.h"
#include "state/BankrollHistory.h"
#include "stats/StatsText.h"

namespace kelvane::testing {
namespace {

// Floor, not truncation: -1/3 is -33.3, which shows as -34 where truncation would give -33. The
// 29/100 case fails any result reached through 0.29 * 100 in binary floating point, which lands
// just under 29.
TEST(StatsText, PercentIsTheWholePartRoundedTowardMinusInfinity)
{
    struct Case {
        int64_t part;
        int64_t whole;
        const char* text;
    };
    const Case cases[] = {
        {2, 7, "28%"},      // 28.57
        {0, 7, "0%"},       //
        {0, 0, "0%"},       // no hands: no division
        {5, 0, "0%"},       //
        {7, 7, "100%"},     //
        {1, 3, "33%"},      //
        {-1, 3, "-34%"},    // -33.3 goes down to -34
        {-1, 8, "-13%"},    // a loss of 12.5 percent
        {-40, 400, "-10%"}, // exact negatives stay as they are
        {29, 100, "29%"},   // not 28: no binary fraction error
        {57, 100, "57%"},   //
        {-29, 100, "-29%"}, //
        {40000, 80000, "50%"},
        {-5000, 40000, "-13%"},
        {3'000'000'000'000, 4'000'000'000'000, "75%"},
        {INT64_MAX / 3, INT64_MAX, "33%"}, // too large to multiply by 100 exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentText(c.part, c.whole), c.text) << c.part << " / " << c.whole;
    }
}

// A money part can be half a bet. For example, -37.5/300 is -12.5%, which floors to -13, while
// 37.5/300 floors to 12, and -0.5/1000 (-0.05%) floors to -1.
TEST(StatsText, PercentOfMoneyInHalves)
{
    struct Case {
        double part;
        int64_t whole;
        const char* text;
    };
    const Case cases[] = {
        {-37.5, 300, "-13%"},  // -12.5
        {37.5, 300, "12%"},    //
        {-0.5, 1000, "-1%"},   // -0.05
        {0, 0, "0%"},          //
        {-37.5, 0, "0%"},      // nothing wagered
        {1022.5, 2045, "50%"}, //
        {-20000.5, 40001, "-50%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentText(c.part, c.whole), c.text) << c.part << " / " << c.whole;
    }
}

// Dollar text puts the minus after the sign and uses no digit grouping, even past 32 bits. The
// outcome labels repeat Single and Double Down as indented sub-rows under Won and Lost.
TEST(StatsText, DollarsAndRowLabels)
{
    EXPECT_EQ(DollarText(-40), "$-40");
    EXPECT_EQ(DollarText(0), "$0");
    EXPECT_EQ(DollarText(40000), "$40000");
    EXPECT_EQ(DollarText(-5'000'000'000), "$-5000000000");

    const char* outcomes[] = {"Hands Won",  "Single", "BlackJack",   "Double Down",
                              "Hands Lost", "Single", "Double Down", "Hands Pushed"};
    const bool indented[] = {false, true, true, true, false, true, true, false};
    for (int k = 0; k < kOutcomes; ++k) {
        EXPECT_EQ(OutcomeLabel(k), outcomes[k]) << k;
        EXPECT_EQ(IsOutcomeSubRow(k), indented[k]) << k;
    }
    // One past the last outcome gives an empty label rather than failing.
    EXPECT_EQ(OutcomeLabel(8), "");

    const char* ranges[] = {"<=-10", "<=- 8", "<=- 6", "<=- 4", "<=- 2", "<=  0", "<=+1",
                            "<=+2",  "<=+3",  "<=+4",  "<=+6",  "<=+8",  "<=+10", ">  +10"};
    for (int b = 0; b < kCountBuckets; ++b) {
        EXPECT_STREQ(CountBucketLabel(b), ranges[b]) << b;
    }
    // Counts and the row they fall in.
    const std::pair<int, const char*> counts[] = {{-30, "<=-10"}, {-10, "<=-10"}, {-3, "<=- 2"}, {-2, "<=- 2"},
                                                  {-1, "<=  0"},  {0, "<=  0"},   {4, "<=+4"},   {5, "<=+6"},
                                                  {10, "<=+10"},  {11, ">  +10"}, {40, ">  +10"}};
    // A count falls in the first bucket whose bound it does not exceed. So -3 goes to "<=- 2", 5
    // goes to "<=+6", and only counts above 10 reach the last row.
    for (const auto& [count, label] : counts) {
        EXPECT_STREQ(CountBucketLabel(CountBucket(count)), label) << count;
    }
}

// Percents are shares of the seat's handsPlayed: 30001/40000 floors to 75, 1/40000 to 0, and
// 999/40000 (2.4975) to 2.
TEST(StatsText, HandStatisticsOfOnePlayer)
{
    GameState gs;
    gs.seats[2].handsPlayed = 40000;
    auto& counts = gs.statistics.outcomeCounts[2];
    counts = {30001, 20000, 1, 10000, 9000, 8999, 1, 999};
    const HandStatsTexts texts = HandStatsFor(gs, 2);
    EXPECT_EQ(texts.title, "Hand Statistics    Player:2");
    EXPECT_EQ(texts.numbers[kHandsWon], "30001");
    EXPECT_EQ(texts.percents[kHandsWon], "75%");
    EXPECT_EQ(texts.percents[kBlackJack], "0%");
    EXPECT_EQ(texts.numbers[kHandsPushed], "999");
    EXPECT_EQ(texts.percents[kHandsPushed], "2%");
    EXPECT_EQ(texts.totalHands, "40000");

    // A seat without hands: "0%" everywhere.
    const HandStatsTexts idle = HandStatsFor(gs, 3);
    EXPECT_EQ(idle.title, "Hand Statistics    Player:3");
    for (int k = 0; k < kOutcomes; ++k) {
        EXPECT_EQ(idle.numbers[k], "0");
        EXPECT_EQ(idle.percents[k], "0%");
    }
    EXPECT_EQ(idle.totalHands, "0");
}

// A bucket row holds hands, wagered, net and net over wagered, so -5000/40000 is -12.5%, shown as
// -13%. The total row takes hands and wagered from the seat. Its net of $-37.5 equals bankroll
// 962.5 less the starting 1000, and -37.5/300 also floors to -13%.
TEST(StatsText, CountStatisticsOfOnePlayer)
{
    GameState gs;
    gs.settings.startBankroll = {0, 1000, 500, 1000};
    Seat& one = gs.seats[1];
    one.bankroll = 962.5;
    one.handsPlayed = 40001;
    one.totalWagered = 300;
    auto& stats = gs.statistics.countStats[1];
    stats[1][CountBucket(-3)] = 40000;
    stats[2][CountBucket(-3)] = 40000;
    stats[3][CountBucket(-3)] = -5000;
    stats[1][CountBucket(12)] = 1; // a push: a hand, no money
    const CountStatsTexts texts = CountStatsFor(gs, 1);
    EXPECT_EQ(texts.buckets[CountBucket(-3)], (CountStatsRow{"40000", "$40000", "$-5000", "-13%"}));
    EXPECT_EQ(texts.buckets[CountBucket(12)], (CountStatsRow{"1", "$0", "$0", "0%"}));
    EXPECT_EQ(texts.buckets[CountBucket(0)], (CountStatsRow{"0", "$0", "$0", "0%"}));
    EXPECT_EQ(texts.total, (CountStatsRow{"40001", "$300", "$-37.5", "-13%"}));

    // Then a player who has wagered nothing: none of player 1's figures.
    gs.seats[2].bankroll = 500;
    // Seat 2's bankroll equals its starting 500, so its total net is $0, and none of seat 1's
    // bucket figures show under it.
    const CountStatsTexts idle = CountStatsFor(gs, 2);
    EXPECT_EQ(idle.total, (CountStatsRow{"0", "$0", "$0", "0%"}));
    for (const CountStatsRow& row : idle.buckets) {
        EXPECT_EQ(row, (CountStatsRow{"0", "$0", "$0", "0%"}));
    }

    // A bar keeps the unrounded -12.5 beside the floored text, and a bucket with hands but no
    // money gets a 0 percent.
    const auto bars = CountBarsFor(gs, 1);
    EXPECT_EQ(bars[CountBucket(-3)].label, "<=- 2");
    EXPECT_EQ(bars[CountBucket(-3)].hands, 40000);
    EXPECT_DOUBLE_EQ(bars[CountBucket(-3)].percent, -12.5);
    EXPECT_EQ(bars[CountBucket(-3)].percentText, "-13%");
    EXPECT_EQ(bars[CountBucket(12)].hands, 1);
    EXPECT_EQ(bars[CountBucket(12)].percent, 0);
}

// Error shares are taken against the current seat's hands. For example, 2/7 (28.6) shows 28%, 1/7
// shows 14%, and 33000/80000 (41.25) shows 41%. With no hands, or no current seat, the totals
// still show but every percent is 0%.
TEST(StatsText, ErrorCountsAndTheirShareOfTheCurrentSeatsHands)
{
    struct Case {
        int curSeat;
        int32_t hands;
        int32_t betting;
        int32_t playing;
        int32_t index;
        ErrorStatsTexts texts;
    };
    const Case cases[] = {
        {1, 7, 0, 2, 1, {"0", "2", "0%", "28%", "1", "14%"}},
        {1, 0, 0, 0, 0, {"0", "0", "0%", "0%", "0", "0%"}}, // right after Start Game
        {0, 0, 3, 4, 5, {"3", "4", "0%", "0%", "5", "0%"}}, // no seat is current
        {2, 80000, 40000, 33000, 12000, {"40000", "33000", "50%", "41%", "12000", "15%"}},
    };
    for (const Case& c : cases) {
        GameState gs;
        // Seat 0 stands for "no seat is current" here, so its zero hands give only 0% shares.
        gs.curSeat = static_cast<int16_t>(c.curSeat);
        gs.seats[c.curSeat].handsPlayed = c.hands;
        gs.bettingErrors = c.betting;
        gs.playingErrors = c.playing;
        gs.indexErrors = c.index;
        const ErrorStatsTexts texts = ErrorStatsFor(gs);
        EXPECT_EQ(texts.bettingTotal, c.texts.bettingTotal);
        EXPECT_EQ(texts.playingTotal, c.texts.playingTotal);
        EXPECT_EQ(texts.bettingPercent, c.texts.bettingPercent) << c.curSeat << " " << c.hands;
        EXPECT_EQ(texts.playingPercent, c.texts.playingPercent) << c.curSeat << " " << c.hands;
        EXPECT_EQ(texts.indexTotal, c.texts.indexTotal);
        EXPECT_EQ(texts.indexPercent, c.texts.indexPercent) << c.curSeat << " " << c.hands;
    }
}

// Rates divide by the hands of Human seats only, 30 + 10 = 40, leaving out the computer's 500. For
// example, 2 betting errors give 5, 5 playing give 12.5, and 4 index give 10. With no human seat
// the hand count and rates are 0.
TEST(StatsText, ErrorRatesCountTheHandsOfHumanSeats)
{
    GameState gs;
    gs.settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::Computer, SeatKind::Human};
    gs.seats[1].handsPlayed = 30;
    gs.seats[2].handsPlayed = 500; // the computer makes no errors
    gs.seats[3].handsPlayed = 10;
    gs.bettingErrors = 2;
    gs.playingErrors = 5;
    gs.indexErrors = 4;
    const ErrorRates rates = ErrorRatesFor(gs);
    EXPECT_EQ(rates.hands, 40);
    EXPECT_DOUBLE_EQ(rates.betting, 5);
    EXPECT_DOUBLE_EQ(rates.playing, 12.5);
    EXPECT_DOUBLE_EQ(rates.index, 10);
    gs.settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::Computer, SeatKind::None};
    EXPECT_EQ(ErrorRatesFor(gs).hands, 0);
    EXPECT_EQ(ErrorRatesFor(gs).playing, 0);
}

// A 25 bet that stands into a push adds one hand, 100% pushed, and a count-bucket-0 row and total
// with $0 in both money columns. The history gets a point at hand 1 with the bankroll unchanged.
TEST(StatsText, APushAddsAHandAndNoMoney)
{
    Table t;
    t.Start({kTen, kJack, 7, Diamonds(7)});
    ASSERT_TRUE(t.engine.ConfirmBet(25));
    ASSERT_TRUE(t.engine.Act(Action::Stand));
    ASSERT_EQ(t.engine.phase(), Phase::RoundOver);
    const HandStatsTexts hand = HandStatsFor(t.gs, 1);
    EXPECT_EQ(hand.numbers[kHandsPushed], "1");
    EXPECT_EQ(hand.percents[kHandsPushed], "100%");
    EXPECT_EQ(hand.numbers[kHandsWon], "0");
    EXPECT_EQ(hand.totalHands, "1");
    const CountStatsTexts count = CountStatsFor(t.gs, 1);
    EXPECT_EQ(count.buckets[CountBucket(0)], (CountStatsRow{"1", "$0", "$0", "0%"}));
    EXPECT_EQ(count.total, (CountStatsRow{"1", "$0", "$0", "0%"}));
    const auto points = t.gs.statistics.bankrollHistory[1].Points();
    EXPECT_EQ(points, (std::vector<BankrollHistory::Point>{{0, 1000}, {1, 1000}}));
}

// The first Record also stores the bankroll before it as hand 0. Each call then adds the bankroll
// after it at the next hand number, even when that value is unchanged.
TEST(BankrollHistory, StartsFromTheBankrollBeforeTheFirstHand)
{
    BankrollHistory history;
    EXPECT_TRUE(history.Points().empty());
    history.Record(1000, 990);
    history.Record(990, 1005);
    history.Record(1005, 1005);
    EXPECT_EQ(history.Points(), (std::vector<BankrollHistory::Point>{{0, 1000}, {1, 990}, {2, 1005}, {3, 1005}}));
}

// With 100001 hands, each bankroll equal to its hand number, the history stays between half of
// kMaxPoints and kMaxPoints + 1 points. It keeps hand 0 and the newest hand, and it spaces the
// points between by stride() without mixing up their bankrolls.
TEST(BankrollHistory, ALongGameKeepsABoundedEvenlySpreadHistory)
{
    BankrollHistory history;
    constexpr int64_t kHands = 100'001;
    for (int64_t hand = 1; hand <= kHands; ++hand) {
        history.Record(static_cast<double>(hand - 1), static_cast<double>(hand));
    }
    const auto points = history.Points();
    EXPECT_LE(points.size(), BankrollHistory::kMaxPoints + 1);
    EXPECT_GE(points.size(), BankrollHistory::kMaxPoints / 2);
    EXPECT_EQ(points.front(), (BankrollHistory::Point{0, 0}));
    EXPECT_EQ(points.back(), (BankrollHistory::Point{kHands, kHands})) << "the newest hand is always there";
    EXPECT_EQ(history.hands(), kHands);
    // The newest point is left out, since its gap to the point before it can be shorter than
    // stride.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_EQ(points[i].hand - points[i - 1].hand, history.stride()) << i;
        EXPECT_EQ(points[i].bankroll, static_cast<double>(points[i].hand));
    }
}

TEST(BankrollHistory, TheTableRecordsEverySettledHandAndTheSimulatorNone)
{
    Table scripted({2, 0, 2});
    // The copy is taken before either engine starts, so both run 200 rounds from the same state.
    // Only the table's history should fill: one point per won, lost or pushed hand, from 1000 to
    // the seat's bankroll.
    GameState silentState = scripted.gs;
    SilentEngine silent(silentState);
    scripted.engine.StartGame();
    silent.StartGame();
    for (int round = 0; round < 200; ++round) {
        scripted.engine.presenter().DropScript();
        scripted.engine.Continue();
        silent.Continue();
    }
    for (int s : {1, 3}) {
        const auto& history = scripted.gs.statistics.bankrollHistory[s];
        const auto& counts = scripted.gs.statistics.outcomeCounts[s];
        EXPECT_EQ(history.hands(), counts[kHandsWon] + counts[kHandsLost] + counts[kHandsPushed]);
        const auto points = history.Points();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front().bankroll, 1000);
        EXPECT_EQ(points.back().bankroll, scripted.seat(s).bankroll);
        EXPECT_EQ(silentState.statistics.bankrollHistory[s].hands(), 0);
    }
    EXPECT_EQ(scripted.gs.statistics.bankrollHistory[2].hands(), 0) << "an empty seat";
    // A new game starts a new history.
    scripted.engine.StartGame();
    // StartGame clears each history, so it restarts at 1000 and holds only the new game's first
    // round.
    EXPECT_LE(scripted.gs.statistics.bankrollHistory[1].hands(), 3) << "the new game's first round only";
    EXPECT_EQ(scripted.gs.statistics.bankrollHistory[1].Points().front().bankroll, 1000);
}

} // namespace
} // namespace kelvane::testing
