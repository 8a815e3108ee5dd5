#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "BankrollFan.h"
#include "RampLadder.h"
#include "Simulation.h"
#include "risk/RiskFigures.h"
#include "settings/SettingsFile.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

SimulationConfig ShippedConfig(int64_t rounds, int threads)
{
    SimulationConfig config;
    config.settings = DefaultSettings();
    config.strategy = DefaultStrategy();
    config.settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::None, SeatKind::None};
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
    config.settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::Computer, SeatKind::Computer};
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
    config.settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::Computer, SeatKind::Computer};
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
    config.settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::None, SeatKind::Computer};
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

// The fan's paths are the trips' own: a trip ruined in the simulated trips is
// a path at 0 at its end, and back to the bankroll at its start.
TEST(SimulationFigures, FanPathsAreTheTripsWithRuinedOnesAtZero)
{
    SimulationConfig config = ShippedConfig(200'000, 2);
    config.tripBankroll = 300;
    config.tripRounds = 1000;
    config.fanPoints = 20;
    config.fanTrips = 1000;
    const SimulationResult r = RunSimulation(config);
    const BankrollFan& fan = r.figures.fan;
    ASSERT_EQ(fan.trips(), r.figures.trips.trips()) << "every whole trip kept: the cap is not reached";
    ASSERT_EQ(fan.points(), 20);
    int64_t atZero = 0;
    for (int64_t t = 0; t < fan.trips(); ++t) {
        atZero += fan.At(t, fan.points()) == 0 ? 1 : 0;
    }
    EXPECT_EQ(atZero, r.figures.trips.ruined());
    const std::vector<FanPoint> points = FanOf(fan, 100);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points.front().median, 30) << "30 units of $10";
    EXPECT_DOUBLE_EQ(points.back().hours, 10);
    for (const FanPoint& p : points) {
        EXPECT_LE(p.low, p.median);
        EXPECT_LE(p.median, p.high);
    }
    // Flat bets lose: the median ends below the start, the spread widens.
    EXPECT_LT(points.back().median, 30);
    EXPECT_GT(points.back().high - points.back().low, points[1].high - points[1].low);
}

// A fan of hand-made results: quantiles by nearest rank, a path that reaches
// 0 stays there, at most maxTrips trips kept, a partial trip dropped.
TEST(BankrollFan, QuantilesOfHandMadePaths)
{
    BankrollFan fan(10, 4, 2, 20); // moments at rounds 2 and 4
    for (int t = 0; t < 20; ++t) {
        // trip t: +t, 0, then -11 (ruined for t < 1... and stays at 0), +1
        fan.Add(t);
        fan.Add(0);
        fan.Add(-11);
        fan.Add(1);
    }
    fan.Add(5); // a trip begun after the cap: not kept
    EXPECT_FALSE(fan.on());
    ASSERT_EQ(fan.trips(), 20);
    // Moment 1: 10 + t for t = 0..19; moment 2: t - 1 + 1 = t for t >= 1, 0 for t = 0 (ruined at round 3).
    EXPECT_EQ(fan.At(0, 2), 0);
    EXPECT_EQ(fan.At(1, 2), 0) << "10 + 1 - 11 is 0: ruined, and it stays at 0";
    EXPECT_EQ(fan.At(5, 2), 5);
    const std::vector<FanPoint> points = FanOf(fan, 2);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].hours, 1);
    EXPECT_EQ(points[1].low, 10);    // ceil(0.05 * 20) = 1st value
    EXPECT_EQ(points[1].median, 19); // 10th value
    EXPECT_EQ(points[1].high, 28);   // 19th value
    EXPECT_EQ(points[2].low, 0);
    EXPECT_EQ(points[2].median, 9);
    EXPECT_EQ(points[2].high, 18);

    BankrollFan whole;
    BankrollFan half(10, 4, 2, 5);
    for (int t = 0; t < 7; ++t) {
        for (int i = 0; i < 4; ++i) {
            half.Add(1);
        }
    }
    half.Add(1); // partial
    whole.Merge(half);
    whole.Merge(half);
    EXPECT_EQ(whole.trips(), 10);
    EXPECT_EQ(whole.At(9, 2), 14);
}

// A ramp by the true count as a running count ladder over the whole shoe:
// each line's count is the highest running count whose true count (over all
// the decks) bets that line's units.
TEST(RampLadder, RunningCountIsTheTrueCountOverTheWholeShoe)
{
    std::vector<RampStep> ramp;
    for (int tc = -10; tc <= 10; ++tc) {
        ramp.push_back({tc, tc <= 0 ? 1.0 : tc == 1 ? 2.2 : tc == 2 ? 4.0 : 8.0});
    }
    const RampLadder six = LadderOfRamp(ramp, 6, TrueCountRounding::Floor, LadderCount::Running);
    EXPECT_EQ(six.steps, 4);
    EXPECT_FALSE(six.merged);
    // Floor: true count 1 from running count 6 to 11, 2 from 12 to 17, 3 and up from 18.
    EXPECT_EQ(six.counts[0], 5);
    EXPECT_EQ(six.units[0], 1);
    EXPECT_EQ(six.counts[1], 11);
    EXPECT_EQ(six.units[1], 2);
    EXPECT_EQ(six.counts[2], 17);
    EXPECT_EQ(six.units[2], 4);
    for (int line = 3; line < kLadderRows; ++line) {
        EXPECT_EQ(six.units[line], 8);
        EXPECT_EQ(six.counts[line], 18 + line - 3) << "spare lines rise by one at the top bet";
    }
    // Through the ladder's own reading, every running count bets what the
    // ramp bets at its true count over the whole shoe.
    StrategyTables tables;
    for (int line = 1; line <= kLadderRows; ++line) {
        tables.betCountThreshold[line] = static_cast<int16_t>(six.counts[line - 1]);
        tables.betUnits[line] = static_cast<int16_t>(six.units[line - 1]);
    }
    for (int rc = -80; rc <= 80; ++rc) {
        const int tc = TrueCountFor(rc, 12, TrueCountRounding::Floor);
        const double want = ramp[static_cast<std::size_t>(TrueCountRow(tc))].betUnits;
        EXPECT_EQ(ComputerBetUnits(tables, rc), std::lround(want)) << rc;
    }
    // Nearest rounding: true count 1 from running count 3 (0.5 rounds up).
    EXPECT_EQ(LadderOfRamp(ramp, 6, TrueCountRounding::Nearest, LadderCount::Running).counts[0], 2);
    // A ramp that leaves the table keeps its 0, for the editor to refuse.
    ramp[0].betUnits = 0;
    EXPECT_EQ(LadderOfRamp(ramp, 1, TrueCountRounding::Floor, LadderCount::Running).units[0], 0);
}

// A ladder of true counts takes the ramp's true counts as they are, whatever
// the decks, and is read back at them.
TEST(RampLadder, ATrueCountLadderTakesTheRampsTrueCounts)
{
    std::vector<RampStep> ramp;
    for (int tc = -10; tc <= 10; ++tc) {
        ramp.push_back({tc, tc <= 0 ? 1.0 : tc == 1 ? 2.2 : tc == 2 ? 4.0 : 8.0});
    }
    for (const int decks : {1, 6}) {
        const RampLadder ladder = LadderOfRamp(ramp, decks, TrueCountRounding::Floor, LadderCount::True);
        EXPECT_EQ(ladder.steps, 4);
        EXPECT_EQ(ladder.counts[0], 0);
        EXPECT_EQ(ladder.units[0], 1);
        EXPECT_EQ(ladder.counts[1], 1);
        EXPECT_EQ(ladder.units[1], 2);
        EXPECT_EQ(ladder.counts[2], 2);
        EXPECT_EQ(ladder.units[2], 4);
        EXPECT_EQ(ladder.counts[3], 3);
        EXPECT_EQ(ladder.units[3], 8);
        StrategyTables tables;
        for (int line = 1; line <= kLadderRows; ++line) {
            tables.betCountThreshold[line] = static_cast<int16_t>(ladder.counts[line - 1]);
            tables.betUnits[line] = static_cast<int16_t>(ladder.units[line - 1]);
        }
        const std::vector<RampStep> back = RampOfLadder(tables, decks, LadderCount::True);
        ASSERT_EQ(back.size(), ramp.size());
        for (std::size_t r = 0; r < ramp.size(); ++r) {
            EXPECT_EQ(back[r].tc, ramp[r].tc);
            EXPECT_EQ(back[r].betUnits, std::lround(ramp[r].betUnits)) << decks << " decks, tc " << ramp[r].tc;
        }
        // Read as running counts the same rows bet the top bet from true count +1 on.
        EXPECT_EQ(RampOfLadder(tables, 6, LadderCount::Running)[static_cast<std::size_t>(TrueCountRow(1))].betUnits, 8);
    }
}

// More steps than the ladder has lines: the closest neighbours are joined at
// the lower bet until ten are left.
TEST(RampLadder, TooManyStepsJoinTheClosestAtTheLowerBet)
{
    std::vector<RampStep> ramp;
    for (int tc = -10; tc <= 10; ++tc) {
        ramp.push_back({tc, tc <= 0 ? 1.0 : 1.0 + tc * 3});
    }
    ramp[12].betUnits = 5; // tc 2: 5 rather than 7, the closest to its neighbour below (4)
    const RampLadder ladder = LadderOfRamp(ramp, 1, TrueCountRounding::Floor, LadderCount::Running);
    EXPECT_EQ(ladder.steps, 11);
    EXPECT_TRUE(ladder.merged);
    EXPECT_EQ(ladder.units[0], 1);
    EXPECT_EQ(ladder.units[1], 4) << "tc 1 and 2 on one line at tc 1's bet";
    EXPECT_EQ(ladder.counts[1], 2);
    EXPECT_EQ(ladder.units[2], 10);
    for (int line = 1; line < kLadderRows; ++line) {
        EXPECT_GT(ladder.counts[line], ladder.counts[line - 1]);
        EXPECT_GE(ladder.units[line], ladder.units[line - 1]);
    }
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

// A seat that surrenders every hand it may (early, so before the dealer's
// look too): each round either gives up half the bet or is a blackjack, paid
// at the payout or pushed. The totals hold that money to the cent.
TEST(Simulation, SurrenderedHandsCostHalfTheirBetInTheTotals)
{
    for (const auto& [pays, blackjackWin] :
         {std::pair{BlackjackPayout::ThreeToTwo, 15.0}, std::pair{BlackjackPayout::SixToFive, 12.0}}) {
        SimulationConfig config = ShippedConfig(50'000, 2);
        config.surrender = SurrenderRule::Early;
        config.blackjackPays = pays;
        for (int up = 2; up <= 11; ++up) {
            for (int hand = 5; hand <= 20; ++hand) {
                config.deviations.surrenders.push_back({HandKind::Hard, hand, up});
            }
            for (int hand = 13; hand <= 20; ++hand) {
                config.deviations.surrenders.push_back({HandKind::Soft, hand, up});
            }
            for (int card = 2; card <= 11; ++card) {
                config.deviations.surrenders.push_back({HandKind::Pair, card, up});
            }
        }
        const SimulationResult r = RunSimulation(config);
        EXPECT_EQ(r.hands, r.rounds) << "no hand is split";
        EXPECT_EQ(r.wagered, 10 * r.rounds);
        EXPECT_GT(r.surrendered, r.rounds * 9 / 10);
        EXPECT_LT(r.surrendered, r.rounds);
        // What is left once the surrenders' half bets are given back: whole
        // blackjack wins, no more than the blackjacks dealt.
        const double blackjacks = (r.won + 5.0 * static_cast<double>(r.surrendered)) / blackjackWin;
        EXPECT_EQ(blackjacks, std::round(blackjacks)) << r.won;
        EXPECT_GT(blackjacks, 0);
        EXPECT_LE(blackjacks, static_cast<double>(r.rounds - r.surrendered));
        EXPECT_EQ(r.deviations, 0) << "no seat plays the count";
    }
}

// A seat playing the count takes index plays; the same seat playing the
// play table takes none, and the rest of its figures stay as they were.
TEST(Simulation, OnlySeatsPlayingTheCountTakeIndexPlays)
{
    SimulationConfig config = ShippedConfig(100'000, 1);
    config.settings.betStrategy = {0, 1, 0, 0};
    config.deviations = DefaultDeviations(false);
    const SimulationResult table = RunSimulation(config);
    config.playsDeviations[1] = true;
    const SimulationResult counted = RunSimulation(config);
    EXPECT_EQ(table.deviations, 0);
    EXPECT_GT(counted.deviations, 100);
    EXPECT_EQ(SimulatedSeats(config.settings, config.playsDeviations), "I--");
    EXPECT_EQ(SimulatedSeats(config.settings), "C--");
}

} // namespace
} // namespace kelvane
