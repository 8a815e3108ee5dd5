#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "risk/RiskFigures.h"

namespace kelvane {
namespace {

// A game that wins one unit with probability p and loses one otherwise.
struct CoinGame {
    double p;
    double Ev() const { return 2 * p - 1; }
    double Variance() const { return 1 - Ev() * Ev(); }
};

TEST(MoneyFigures, TwoOutcomeGameGivesTheKnownValues)
{
    // 51 wins and 49 losses of one unit: ev 0.02, variance 0.9996 exactly.
    Moments m;
    for (int i = 0; i < 51; ++i) {
        m.Add(1);
    }
    for (int i = 0; i < 49; ++i) {
        m.Add(-1);
    }
    const MoneyFigures f = MoneyFiguresOf(m, 60);
    const double sd = std::sqrt(0.9996);
    EXPECT_NEAR(f.evPerRound.value, 0.02, 1e-12);
    EXPECT_NEAR(f.sdPerRound.value, sd, 1e-12);
    EXPECT_NEAR(f.evPerRound.stderr_, sd / 10, 1e-12);
    EXPECT_NEAR(f.evPer100.value, 2, 1e-10);
    EXPECT_NEAR(f.sdPer100.value, 10 * sd, 1e-10);
    EXPECT_NEAR(f.evPerHour.value, 1.2, 1e-10);
    EXPECT_NEAR(f.sdPerHour.value, std::sqrt(60.0) * sd, 1e-10);
    EXPECT_NEAR(f.n0Rounds.value, 2499, 1e-6);
    EXPECT_NEAR(f.score.value, 1e6 * 0.0004 / 0.9996, 1e-6);
    EXPECT_NEAR(f.di.value, 1000 * 0.02 / sd, 1e-9);
    EXPECT_NEAR(f.di.value * f.di.value, f.score.value, 1e-6) << "DI squared is SCORE";
    // Each outcome is +-1 so the fourth central moment is var - ... : the
    // deviation's error from the moments, checked against its own formula.
    const double mean = 0.02;
    const double m4 = (51 * std::pow(1 - mean, 4) + 49 * std::pow(-1 - mean, 4)) / 100;
    EXPECT_NEAR(f.sdPerRound.stderr_, std::sqrt((m4 - 0.9996 * 0.9996) / 100) / (2 * sd), 1e-12);
}

TEST(MoneyFigures, ScalingTheBetsScalesWinAndDeviationButNotScore)
{
    Moments m;
    for (double x : {1.0, -1.0, 1.5, 2.0, -2.0, 0.0, 1.0}) {
        m.Add(x);
    }
    const MoneyFigures a = MoneyFiguresOf(m, 100);
    const MoneyFigures b = MoneyFiguresOf(m.Scaled(5), 100);
    EXPECT_NEAR(b.evPerRound.value, 5 * a.evPerRound.value, 1e-12);
    EXPECT_NEAR(b.sdPerRound.value, 5 * a.sdPerRound.value, 1e-12);
    EXPECT_NEAR(b.sdPerRound.stderr_, 5 * a.sdPerRound.stderr_, 1e-12);
    EXPECT_NEAR(b.score.value, a.score.value, 1e-9);
    EXPECT_NEAR(b.n0Rounds.value, a.n0Rounds.value, 1e-9);
}

TEST(MoneyFigures, ALosingGameHasNoN0NoScoreAndIsRuinedForSure)
{
    const MoneyFigures f = MoneyFiguresOf(-0.005, 0.001, 1.3, 0.01, 100);
    EXPECT_TRUE(std::isinf(f.n0Rounds.value));
    EXPECT_EQ(f.score.value, 0);
    EXPECT_LT(f.di.value, 0);
    EXPECT_EQ(RiskOfRuin(-0.005, 1.3, 1000), 1);
    EXPECT_EQ(RiskOfRuin(0, 1.3, 1000), 1);
    EXPECT_FALSE(BankrollForRisk(-0.005, 1.3, 0.05));
}

TEST(RiskOfRuin, FormulaAndBankrollForRiskAreInverse)
{
    const double ev = 0.02;
    const double var = 1.3;
    EXPECT_NEAR(RiskOfRuin(ev, var, 100), std::exp(-2 * 0.02 * 100 / 1.3), 1e-15);
    for (double bankroll : {10.0, 250.0, 4000.0}) {
        const auto back = BankrollForRisk(ev, var, RiskOfRuin(ev, var, bankroll));
        ASSERT_TRUE(back);
        EXPECT_NEAR(*back, bankroll, 1e-9 * bankroll);
    }
    // A longer trip can only be riskier, and an endless one tends to the game's risk.
    EXPECT_LT(TripRiskOfRuin(ev, var, 100, 1000), TripRiskOfRuin(ev, var, 100, 10000));
    EXPECT_NEAR(TripRiskOfRuin(ev, var, 100, 1e9), RiskOfRuin(ev, var, 100), 1e-9);
}

// Bankroll paths of a coin game against the diffusion formulas: an endless
// game (trips far longer than ruin takes) and short trips.
TEST(RiskOfRuin, SimulatedPathsAgreeWithTheFormulasWithinTheirError)
{
    const CoinGame game{0.52};
    struct Case {
        double bankroll;
        int64_t tripRounds;
        int64_t trips;
        double formula;
    };
    const Case cases[] = {
        {20, 4000, 3000, RiskOfRuin(game.Ev(), game.Variance(), 20)},
        {20, 200, 3000, TripRiskOfRuin(game.Ev(), game.Variance(), 20, 200)},
        {40, 1000, 3000, TripRiskOfRuin(game.Ev(), game.Variance(), 40, 1000)},
    };
    std::mt19937_64 random(7);
    std::bernoulli_distribution win(game.p);
    for (const Case& c : cases) {
        TripPaths paths(c.bankroll, c.tripRounds);
        for (int64_t i = 0; i < c.trips * c.tripRounds; ++i) {
            paths.Add(win(random) ? 1 : -1);
        }
        const Estimate risk = paths.Risk();
        EXPECT_EQ(paths.trips(), c.trips);
        EXPECT_GT(risk.value, 0.02) << "a risk large enough to measure";
        EXPECT_NEAR(risk.stderr_, std::sqrt(risk.value * (1 - risk.value) / c.trips), 1e-12);
        // The walk moves in whole units and the formula in a continuum: half a
        // unit of overshoot on top of three standard errors.
        const double overshoot = std::abs(TripRiskOfRuin(game.Ev(), game.Variance(), c.bankroll + 0.5,
                                                         static_cast<double>(c.tripRounds)) -
                                          c.formula);
        EXPECT_NEAR(risk.value, c.formula, 3 * risk.stderr_ + overshoot)
            << "bankroll " << c.bankroll << ", trips of " << c.tripRounds;
    }
}

// The error of the risk of ruin is the first-order spread of the formula over
// the errors of the win and the deviation: checked against a numerical slope.
TEST(RiskOfRuin, ErrorCarriedFromTheWinAndTheDeviation)
{
    const Estimate ev{0.02, 0.004};
    const Estimate sd{1.2, 0.03};
    const double bankroll = 100;
    const Estimate ror = RiskOfRuinOf(ev, sd, bankroll);
    EXPECT_DOUBLE_EQ(ror.value, RiskOfRuin(0.02, 1.44, bankroll));
    const double h = 1e-6;
    const double dEv = (RiskOfRuin(0.02 + h, 1.44, bankroll) - RiskOfRuin(0.02 - h, 1.44, bankroll)) / (2 * h);
    const double dSd =
        (RiskOfRuin(0.02, (1.2 + h) * (1.2 + h), bankroll) - RiskOfRuin(0.02, (1.2 - h) * (1.2 - h), bankroll)) / (2 * h);
    EXPECT_NEAR(ror.stderr_, std::hypot(dEv * 0.004, dSd * 0.03), 1e-6);
    EXPECT_GT(ror.stderr_, 0);
    // A losing game is ruined for sure: no error.
    EXPECT_EQ(RiskOfRuinOf({-0.01, 0.004}, sd, bankroll).value, 1);
    EXPECT_EQ(RiskOfRuinOf({-0.01, 0.004}, sd, bankroll).stderr_, 0);
}

TEST(TripPaths, ATripIsRuinedOnceTheBankrollReachesZeroEvenIfItRecovers)
{
    TripPaths paths(2, 4);
    for (double x : {-1.0, -1.0, 1.0, 1.0}) { // touches zero, ends at 2
        paths.Add(x);
    }
    for (double x : {-1.0, 1.0, -1.0, 1.0}) { // never below 1
        paths.Add(x);
    }
    paths.Add(-5); // a trip not finished is not counted
    EXPECT_EQ(paths.trips(), 2);
    EXPECT_EQ(paths.ruined(), 1);
    EXPECT_DOUBLE_EQ(paths.Risk().value, 0.5);
}

// A made-up table: two losing counts and three winning ones.
std::vector<TrueCountFigures> MadeUpTable()
{
    return {
        {-1, 0.30, -0.010, 1.30, 1},
        {0, 0.40, -0.005, 1.30, 1},
        {1, 0.15, 0.005, 1.25, 1},
        {2, 0.10, 0.010, 1.25, 1},
        {3, 0.05, 0.015, 1.20, 1},
    };
}

std::vector<double> Bets(const std::vector<RampStep>& ramp)
{
    std::vector<double> bets;
    for (const RampStep& step : ramp) {
        bets.push_back(step.betUnits);
    }
    return bets;
}

TEST(BestRamp, KellyBetsClippedToTheSpread)
{
    struct Case {
        const char* name;
        double kelly;
        std::optional<int> wongOut;
        std::vector<double> bets;
    };
    // 1000 units: 1000 * ev / var is 4, 8 and 12.5 at counts 1, 2, 3.
    const Case cases[] = {
        {"full Kelly", 1, std::nullopt, {1, 1, 4, 8, 10}},
        {"half Kelly", 0.5, std::nullopt, {1, 1, 2, 4, 6.25}},
        {"wong out below 1", 1, 1, {0, 0, 4, 8, 10}},
        {"wong out below 0", 1, 0, {0, 1, 4, 8, 10}},
    };
    for (const Case& c : cases) {
        RampLimits limits;
        limits.minBet = 1;
        limits.maxBet = 10;
        limits.kelly = c.kelly;
        limits.bankroll = 1000;
        limits.wongOut = c.wongOut;
        const std::vector<RampStep> ramp = BestRamp(MadeUpTable(), limits);
        const std::vector<double> bets = Bets(ramp);
        ASSERT_EQ(bets.size(), c.bets.size()) << c.name;
        for (std::size_t i = 0; i < bets.size(); ++i) {
            EXPECT_NEAR(bets[i], c.bets[i], 1e-9) << c.name << ", true count " << ramp[i].tc;
        }
    }
}

TEST(BestRamp, WithoutABankrollTheRampHasTheBestScoreTheSpreadAllows)
{
    const auto rows = MadeUpTable();
    RampLimits limits;
    limits.minBet = 1;
    limits.maxBet = 8;
    const std::vector<RampStep> best = BestRamp(rows, limits);
    auto score = [&rows](const std::vector<RampStep>& ramp) {
        const RampResult r = EvaluateRamp(rows, ramp);
        return r.evPerRound > 0 ? r.evPerRound * r.evPerRound / r.variance : 0.0;
    };
    const double bestScore = score(best);
    EXPECT_GT(bestScore, 0);
    EXPECT_EQ(best[0].betUnits, 1);
    EXPECT_EQ(best[1].betUnits, 1);
    // No ramp within the spread that bets the minimum at the losing counts
    // does better: a grid over the three winning counts' bets.
    for (double b1 = 1; b1 <= 8; b1 += 0.5) {
        for (double b2 = b1; b2 <= 8; b2 += 0.5) {
            for (double b3 = b2; b3 <= 8; b3 += 0.5) {
                const std::vector<RampStep> other{{-1, 1}, {0, 1}, {1, b1}, {2, b2}, {3, b3}};
                EXPECT_LE(score(other), bestScore * (1 + 1e-9)) << b1 << " " << b2 << " " << b3;
            }
        }
    }
}

TEST(BestRamp, EvaluatedFiguresMatchADirectSum)
{
    const auto rows = MadeUpTable();
    const std::vector<RampStep> ramp{{-1, 0}, {0, 1}, {1, 2}, {2, 4}, {3, 8}};
    const RampResult r = EvaluateRamp(rows, ramp);
    double ev = 0;
    double second = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ev += rows[i].share * ramp[i].betUnits * rows[i].evPerUnit;
        second += rows[i].share * std::pow(ramp[i].betUnits, 2) * (rows[i].varPerUnit + std::pow(rows[i].evPerUnit, 2));
    }
    EXPECT_NEAR(r.evPerRound, ev, 1e-15);
    EXPECT_NEAR(r.variance, second - ev * ev, 1e-12);
}

TEST(TrueCountRows, LabelsAndClampingAtBothEnds)
{
    EXPECT_EQ(TrueCountRow(-25), 0);
    EXPECT_EQ(TrueCountRow(-10), 0);
    EXPECT_EQ(TrueCountRow(0), 10);
    EXPECT_EQ(TrueCountRow(10), kTrueCountRows - 1);
    EXPECT_EQ(TrueCountRow(40), kTrueCountRows - 1);
    EXPECT_EQ(TrueCountRowLabel(0), "<=-10");
    EXPECT_EQ(TrueCountRowLabel(2), "-8");
    EXPECT_EQ(TrueCountRowLabel(10), "0");
    EXPECT_EQ(TrueCountRowLabel(13), "3");
    EXPECT_EQ(TrueCountRowLabel(kTrueCountRows - 1), ">=10");
}

TEST(RiskInputs, BadInputsAreRefusedWithAMessage)
{
    struct Case {
        const char* name;
        RiskInputs inputs;
        const char* says; // empty: accepted
    };
    RiskInputs fine;
    fine.bankroll = 10000;
    fine.tripRounds = 1000;
    fine.targetRorPct = 5;
    fine.minBet = 1;
    fine.maxBet = 12;
    fine.wongOut = -1;
    using Change = void (*)(RiskInputs&);
    const std::pair<const char*, std::pair<Change, const char*>> changes[] = {
        {"all fine", {[](RiskInputs&) {}, ""}},
        {"negative bankroll", {[](RiskInputs& in) { in.bankroll = -100; }, "--bankroll"}},
        {"zero bankroll", {[](RiskInputs& in) { in.bankroll = 0; }, "--bankroll"}},
        {"target 100%", {[](RiskInputs& in) { in.targetRorPct = 100; }, "--target-ror"}},
        {"target 0%", {[](RiskInputs& in) { in.targetRorPct = 0; }, "--target-ror"}},
        {"spread of 0", {[](RiskInputs& in) { in.minBet = 0; in.maxBet = 0; }, "--spread"}},
        {"spread upside down", {[](RiskInputs& in) { in.minBet = 5; in.maxBet = 2; }, "--spread"}},
        {"no rounds an hour", {[](RiskInputs& in) { in.roundsPerHour = 0; }, "--rounds-per-hour"}},
        {"trips without a bankroll", {[](RiskInputs& in) { in.bankroll.reset(); }, "--trip-rounds"}},
        {"kelly of 0", {[](RiskInputs& in) { in.kelly = 0; }, "--kelly"}},
        {"NaN kelly", {[](RiskInputs& in) { in.kelly = std::nan(""); }, "--kelly"}},
    };
    std::vector<Case> cases;
    for (const auto& [name, change] : changes) {
        RiskInputs in = fine;
        change.first(in);
        cases.push_back({name, in, change.second});
    }
    for (const Case& c : cases) {
        const auto problem = CheckRiskInputs(c.inputs);
        if (*c.says == '\0') {
            EXPECT_FALSE(problem) << c.name << ": " << problem->message;
        } else {
            ASSERT_TRUE(problem) << c.name;
            EXPECT_EQ(problem->option, c.says) << c.name;
            EXPECT_FALSE(problem->message.empty()) << c.name;
        }
    }
}

TEST(RiskInputs, SpreadAndRampTextsAreReadOrRefused)
{
    const SpreadParse spread = ParseSpread("2-16");
    EXPECT_EQ(spread.error, "");
    EXPECT_EQ(spread.minBet, 2);
    EXPECT_EQ(spread.maxBet, 16);
    for (const char* bad : {"0-10", "10", "1-", "-1-5", "a-b", "5-2", "1-12x"}) {
        EXPECT_NE(ParseSpread(bad).error, "") << bad;
    }

    const RampParse ramp = ParseRamp("# a ramp\n1 2\n-1 0\n4 8 # top\n");
    ASSERT_EQ(ramp.error, "");
    ASSERT_EQ(ramp.ramp.size(), static_cast<std::size_t>(kTrueCountRows));
    EXPECT_EQ(ramp.ramp[TrueCountRow(-10)].betUnits, 0) << "below the lowest line: its bet";
    EXPECT_EQ(ramp.ramp[TrueCountRow(0)].betUnits, 0);
    EXPECT_EQ(ramp.ramp[TrueCountRow(1)].betUnits, 2);
    EXPECT_EQ(ramp.ramp[TrueCountRow(3)].betUnits, 2);
    EXPECT_EQ(ramp.ramp[TrueCountRow(4)].betUnits, 8);
    EXPECT_EQ(ramp.ramp[TrueCountRow(10)].betUnits, 8);
    for (const char* bad : {"", "# nothing\n", "1\n", "1 2 3\n", "x 2\n", "1 -2\n", "1 2\n1 3\n", "1.5 2\n"}) {
        EXPECT_NE(ParseRamp(bad).error, "") << '"' << bad << '"';
    }
}

} // namespace
} // namespace kelvane
