#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "Simulation.h"
#include "risk/RiskFigures.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

SimulationConfig ShippedConfig(int64_t rounds, int threads)
{
    SimulationConfig config;
    config.settings = DefaultSettings();
    config.strategy = DefaultStrategy();
    config.settings.seatType = {0, 2, 0, 0};
    config.settings.betStrategy = {0, 0, 0, 0};
    config.rounds = rounds;
    config.threads = threads;
    config.seed = 20261213;
    return config;
}

TEST(Simulation, BasicStrategyFlatBetsLoseASmallFractionOfAPercent)
{
    const SimulationResult r = RunSimulation(ShippedConfig(2'000'000, 2));
    EXPECT_EQ(r.rounds, 2'000'000);
    EXPECT_GT(r.hands, r.rounds) << "splits add hands";
    EXPECT_GT(r.wagered, r.initialBets) << "doubles and splits add action";
    EXPECT_EQ(r.initialBets, 10 * r.rounds);
    // Six decks, dealer stands on soft 17, double after split: about -0.4%.
    EXPECT_GT(r.evPercent, -1.2);
    EXPECT_LT(r.evPercent, 0.4);
    EXPECT_GT(r.evStderrPercent, 0.02);
    EXPECT_LT(r.evStderrPercent, 0.2);
    int64_t bucketHands = 0;
    for (const BucketTotals& b : r.buckets) {
        bucketHands += b.hands;
    }
    EXPECT_EQ(bucketHands, r.hands);
}

// Each bucket carries the figures of the totals with the same meaning, so
// they add up exactly (pushes, doubles, splits and insurance included).
TEST(Simulation, BucketsAddUpExactlyToTheTotals)
{
    SimulationConfig config = ShippedConfig(300'000, 2);
    config.settings.seatType = {0, 2, 2, 2};
    config.settings.betStrategy = {0, 0, 1, 1};
    const SimulationResult r = RunSimulation(config);
    BucketTotals sum;
    int used = 0;
    for (const BucketTotals& b : r.buckets) {
        sum.hands += b.hands;
        sum.initialBets += b.initialBets;
        sum.wagered += b.wagered;
        sum.won += b.won;
        used += b.hands > 0 ? 1 : 0;
    }
    EXPECT_EQ(sum.hands, r.hands);
    EXPECT_EQ(sum.initialBets, r.initialBets);
    EXPECT_EQ(sum.wagered, r.wagered);
    EXPECT_EQ(sum.won, r.won);
    EXPECT_GT(used, 10) << "the rounds spread over the count buckets";
    EXPECT_FALSE(r.interrupted);
}

// A fresh shoe every round: every round starts at the shuffled shoe's count,
// so a seat betting by the count bets one unit every round, and every round is
// filed under that count.
TEST(Simulation, FreshShoeRoundsAreFiledUnderTheCountOfANewShoe)
{
    SimulationConfig config = ShippedConfig(20'000, 1);
    config.settings.betStrategy = {0, 1, 0, 0};
    config.settings.betUnit = {0, 10, 10, 10};
    config.freshShoe = true;
    const SimulationResult r = RunSimulation(config);
    EXPECT_EQ(r.initialBets, 10 * r.rounds) << "one unit a round";
    const int start = CountBucket(config.strategy.initialRunningCount);
    for (int b = 0; b < kCountBuckets; ++b) {
        EXPECT_EQ(r.buckets[b].initialBets, b == start ? r.initialBets : 0) << "bucket " << b;
    }
}

// The result does not depend on the starting bankroll: a huge one used to
// swallow each round's result in the rounding of the bankroll.
TEST(Simulation, ResultIsExactWhateverTheStartingBankroll)
{
    SimulationConfig config = ShippedConfig(200'000, 1);
    config.settings.startBankroll = {0, 1000, 1000, 1000};
    const SimulationResult small = RunSimulation(config);
    config.settings.startBankroll = {0, 1e17, 1e17, 1e17};
    const SimulationResult huge = RunSimulation(config);
    EXPECT_EQ(huge.won, small.won);
    EXPECT_EQ(huge.evPercent, small.evPercent);
    EXPECT_EQ(small.won * 2, std::round(small.won * 2)) << "whole half dollars";
}

TEST(Simulation, AStopRequestEndsTheRunWithTheRoundsPlayed)
{
    SimulationConfig config = ShippedConfig(1'000'000, 2);
    const std::atomic<bool> stop{true};
    config.stop = &stop;
    const SimulationResult r = RunSimulation(config);
    EXPECT_TRUE(r.interrupted);
    EXPECT_EQ(r.rounds, 0);
    EXPECT_EQ(r.hands, 0);
}

TEST(Simulation, SameSeedAndThreadsGiveTheSameResult)
{
    SimulationConfig config = ShippedConfig(200'000, 2);
    config.settings.seatType = {0, 2, 2, 2};
    config.settings.betStrategy = {0, 0, 1, 1};
    const SimulationResult a = RunSimulation(config);
    const SimulationResult b = RunSimulation(config);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_EQ(a.wagered, b.wagered);
    config.seed += 1;
    const SimulationResult c = RunSimulation(config);
    EXPECT_NE(a.won, c.won);
    EXPECT_GT(a.initialBets, 3 * 10 * a.rounds) << "the count seats bet more than one unit at times";
}

// Doubling on 10 and 11 only, no double after a split, one split: the
// simulator's seats keep these rules unless asked to play as the table's
// seats, which take every "D" and "P" of their table. Kept, the doubles and
// splits put about 9 % of the initial bets on the table again, not 12 %.
TEST(Simulation, SeatsKeepTheHouseRulesUnlessAskedToPlayAsTheTablesSeats)
{
    SimulationConfig config = ShippedConfig(100'000, 1);
    config.settings.doubleAny2 = 0;
    config.settings.double10to11 = 1;
    config.settings.doubleAfterSplit = 0;
    config.settings.splitOnce = 1;
    config.settings.splitMultiple = 0;
    const SimulationResult within = RunSimulation(config);
    config.seatPlay = SeatPlay::FollowTable;
    const SimulationResult table = RunSimulation(config);
    const auto extra = [](const SimulationResult& r) {
        return static_cast<double>(r.wagered - r.initialBets) / static_cast<double>(r.initialBets);
    };
    EXPECT_LT(extra(within), 0.10);
    EXPECT_GT(extra(table), 0.11);
}

TEST(Simulation, CountBettingWinsMoreAtHighCounts)
{
    SimulationConfig config = ShippedConfig(1'000'000, 2);
    const SimulationResult r = RunSimulation(config);
    auto rate = [&r](int bucket) {
        return static_cast<double>(r.buckets[bucket].won) / static_cast<double>(r.buckets[bucket].wagered);
    };
    EXPECT_GT(rate(13), rate(0)) << "the player's edge grows with the running count";
}

// The money figures come from sums gathered round by round. Played one
// round longer each time, the same seed gives each round's result on its
// own; the variance of that list, worked out directly, must be the one the
// sums give. Two seats, one betting by the count, so the table's result is
// a sum of correlated seats and varies in size.
TEST(SimulationFigures, VarianceMatchesADirectComputationOverTheRounds)
{
    SimulationConfig config = ShippedConfig(0, 1);
    config.settings.seatType = {0, 2, 0, 2};
    config.settings.betStrategy = {0, 0, 0, 1};
    config.settings.betUnit = {0, 5, 5, 5};
    constexpr int kRounds = 120;
    std::vector<double> results;
    double before = 0;
    double wonBefore = 0;
    for (int k = 1; k <= kRounds; ++k) {
        config.rounds = k;
        const SimulationResult r = RunSimulation(config);
        results.push_back(r.figures.rounds.sum - before);
        EXPECT_NEAR(results.back(), (r.won - wonBefore) / 5, 1e-9) << "round " << k << " in units of $5";
        before = r.figures.rounds.sum;
        wonBefore = r.won;
    }
    config.rounds = kRounds;
    const SimulationResult r = RunSimulation(config);
    EXPECT_EQ(r.unitDollars, 5);
    double mean = 0;
    for (double x : results) {
        mean += x / kRounds;
    }
    double variance = 0;
    for (double x : results) {
        variance += (x - mean) * (x - mean) / kRounds;
    }
    ASSERT_GT(variance, 1) << "two seats, doubles and splits: a result that varies";
    const MoneyFigures f = MoneyFiguresOf(r.figures.rounds, 100);
    EXPECT_NEAR(f.evPerRound.value, mean, 1e-12);
    EXPECT_NEAR(f.sdPerRound.value, std::sqrt(variance), 1e-9);
    EXPECT_NEAR(f.evPerRound.stderr_, std::sqrt(variance / kRounds), 1e-9);
    int64_t seatRounds = 0;
    for (const TrueCountTally& row : r.figures.trueCounts) {
        seatRounds += row.rounds;
    }
    EXPECT_EQ(seatRounds, 2 * kRounds) << "each seat's round in one true count row";
}

// A fresh shoe before every round: every round starts at the shoe's first
// count with the whole shoe left, whatever the round before left behind.
TEST(SimulationFigures, ARoundAfterAShuffleIsFiledByTheFreshShoesCount)
{
    SimulationConfig config = ShippedConfig(20'000, 1);
    config.freshShoe = true;
    const SimulationResult r = RunSimulation(config);
    const int start = config.strategy.initialRunningCount;
    EXPECT_EQ(r.buckets[CountBucket(start)].initialBets, r.initialBets);
    const std::vector<TrueCountFigures> rows = TrueCountFiguresOf(r.figures.trueCounts);
    EXPECT_EQ(rows[TrueCountRow(0)].share, 1.0);
}

TEST(SimulationFigures, TripsAreCutFromEachThreadsRounds)
{
    SimulationConfig config = ShippedConfig(100'001, 2);
    config.tripBankroll = 300; // 30 units of $10
    config.tripRounds = 1000;
    const SimulationResult r = RunSimulation(config);
    EXPECT_EQ(r.figures.trips.trips(), 100) << "50,001 and 50,000 rounds: 50 whole trips each";
    const Estimate risk = r.figures.trips.Risk();
    // Flat bets lose: about a third of the trips of 1000 rounds lose 30 units.
    EXPECT_GT(risk.value, 0.05);
    EXPECT_LT(risk.value, 0.8);
}

TEST(SimulationFigures, CountBettingRaisesTheBetWithTheTrueCount)
{
    SimulationConfig config = ShippedConfig(400'000, 2);
    config.settings.betStrategy = {0, 1, 0, 0};
    const SimulationResult r = RunSimulation(config);
    const std::vector<TrueCountFigures> rows = TrueCountFiguresOf(r.figures.trueCounts);
    double shares = 0;
    for (const TrueCountFigures& row : rows) {
        shares += row.share;
    }
    EXPECT_NEAR(shares, 1, 1e-12);
    EXPECT_GT(rows[TrueCountRow(4)].avgBetUnits, rows[TrueCountRow(-2)].avgBetUnits);
    EXPECT_GT(rows[TrueCountRow(4)].evPerUnit, rows[TrueCountRow(-2)].evPerUnit);
    EXPECT_GT(rows[TrueCountRow(0)].varPerUnit, 1.1);
    EXPECT_LT(rows[TrueCountRow(0)].varPerUnit, 1.5);
}

// The recorder files a round by a table worked out in advance; each row
// must be the one the true count of the round's start falls in, for every
// option, every position in the shoe and counts beyond the table.
TEST(SimulationFigures, RoundsAreFiledByTheTrueCountAtTheirStart)
{
    auto gs = std::make_unique<GameState>();
    gs->settings = DefaultSettings();
    const std::array<int, kSeats> occupied{1, 0, 0};
    const TrueCountResolution resolutions[] = {TrueCountResolution::FullDeck, TrueCountResolution::HalfDeck};
    const TrueCountRounding roundings[] = {TrueCountRounding::Floor, TrueCountRounding::Truncate,
                                           TrueCountRounding::Nearest};
    for (int decks : {1, 6, 8}) {
        gs->settings.decks = static_cast<int16_t>(decks);
        for (TrueCountResolution resolution : resolutions) {
            for (TrueCountRounding rounding : roundings) {
                RoundFiguresRecorder recorder(*gs, resolution, rounding, occupied, 1, 0, 0);
                for (int next = 1; next <= decks * 52; next += 7) {
                    for (int count : {-700, -257, -256, -31, -7, -3, -1, 0, 1, 2, 5, 13, 40, 255, 256, 257, 700}) {
                        gs->roundStartNextCard = static_cast<int16_t>(next);
                        gs->roundStartCount = static_cast<int16_t>(count);
                        const int expected =
                            TrueCountRow(TrueCount(count, decks * 52 - next + 1, resolution, rounding));
                        const TrueCountTally& row = recorder.Row(*gs);
                        ASSERT_EQ(&row - recorder.figures.trueCounts.data(), expected)
                            << decks << " decks, card " << next << ", count " << count << ", "
                            << ResolutionKey(resolution) << ", " << RoundingKey(rounding);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace kelvane
