#pragma once

// What a way of betting earns and risks: win rate, deviation, N0, SCORE, risk
// of ruin and the best bet for each true count. Plain functions of sums that
// the simulator gathers; every figure is in betting units.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/Messages.h"

namespace kelvane {

// True counts are filed in whole counts from "<=-10" to ">=10".
constexpr int kLowestTrueCountRow = -10;
constexpr int kHighestTrueCountRow = 10;
constexpr int kTrueCountRows = kHighestTrueCountRow - kLowestTrueCountRow + 1;

constexpr int TrueCountRow(int trueCount)
{
    const int tc = trueCount < kLowestTrueCountRow    ? kLowestTrueCountRow
                   : trueCount > kHighestTrueCountRow ? kHighestTrueCountRow
                                                      : trueCount;
    return tc - kLowestTrueCountRow;
}
constexpr int TrueCountOfRow(int row) { return row + kLowestTrueCountRow; }
// "<=-10", "-9" ... "0", "1" ... ">=10".
std::string TrueCountRowLabel(int row);

// Sums of a result and its powers over independent rounds.
struct Moments {
    int64_t count = 0;
    double sum = 0;
    double sum2 = 0;
    double sum3 = 0;
    double sum4 = 0;

    void Add(double x)
    {
        const double x2 = x * x;
        ++count;
        sum += x;
        sum2 += x2;
        sum3 += x2 * x;
        sum4 += x2 * x2;
    }
    void Merge(const Moments& other)
    {
        count += other.count;
        sum += other.sum;
        sum2 += other.sum2;
        sum3 += other.sum3;
        sum4 += other.sum4;
    }
    // The same sums for every result multiplied by factor.
    Moments Scaled(double factor) const;
    double Mean() const { return count > 0 ? sum / static_cast<double>(count) : 0.0; }
    // Population variance (divided by the count).
    double Variance() const;
};

// A figure and its standard error (0 where it has none).
struct Estimate {
    double value = 0;
    double stderr_ = 0;
};

// The money figures of one way of betting, in units.
struct MoneyFigures {
    Estimate evPerRound;
    Estimate sdPerRound;
    Estimate evPer100;
    Estimate sdPer100;
    Estimate evPerHour;
    Estimate sdPerHour;
    // Rounds before the expected win equals one standard deviation: var / ev^2.
    // Infinite (and SCORE, DI zero) when the expected win is not positive.
    Estimate n0Rounds;
    // 1000 ev / sd per round.
    Estimate di;
    // Win per 100 rounds at a bankroll of 10,000 units at optimal bets: 10^6 ev^2 / var.
    Estimate score;
};

// From a mean and a variance per round; their standard errors are carried
// into the derived figures to first order.
MoneyFigures MoneyFiguresOf(double evPerRound, double evStderr, double variance, double sdStderr,
                            double roundsPerHour);
// From the sums of the round results.
MoneyFigures MoneyFiguresOf(const Moments& rounds, double roundsPerHour);

// Risk of ruin over an unlimited game for a bankroll (in the same units), by
// the diffusion formula exp(-2 ev B / var); 1 when the game does not win.
double RiskOfRuin(double evPerRound, double variance, double bankroll);
// The same from a measured win and deviation per round, with its standard
// error carried from theirs to first order.
Estimate RiskOfRuinOf(const Estimate& evPerRound, const Estimate& sdPerRound, double bankroll);
// The bankroll whose unlimited risk of ruin is `risk` (0 < risk < 1);
// nothing when the game does not win.
std::optional<double> BankrollForRisk(double evPerRound, double variance, double risk);
// Risk of ruin within a trip of `rounds` rounds by the diffusion formula.
double TripRiskOfRuin(double evPerRound, double variance, double bankroll, double rounds);

// Bankroll paths cut from a stream of round results: each trip of tripRounds
// rounds starts with the bankroll; a trip is ruined when the bankroll falls to
// zero or below within it. A trip not played to its end is not counted.
class TripPaths {
public:
    TripPaths() = default;
    TripPaths(double bankroll, int64_t tripRounds) : bankroll_(bankroll), tripRounds_(tripRounds), money_(bankroll) {}

    bool on() const { return tripRounds_ > 0; }
    void Add(double result)
    {
        money_ += result;
        ruinedNow_ |= money_ <= 0;
        if (++played_ == tripRounds_) {
            ++trips_;
            ruined_ += ruinedNow_ ? 1 : 0;
            played_ = 0;
            money_ = bankroll_;
            ruinedNow_ = false;
        }
    }
    void Merge(const TripPaths& other)
    {
        trips_ += other.trips_;
        ruined_ += other.ruined_;
    }
    int64_t trips() const { return trips_; }
    int64_t ruined() const { return ruined_; }
    // The share of ruined trips and its standard error.
    Estimate Risk() const;

private:
    double bankroll_ = 0;
    int64_t tripRounds_ = 0;
    double money_ = 0;
    int64_t played_ = 0;
    bool ruinedNow_ = false;
    int64_t trips_ = 0;
    int64_t ruined_ = 0;
};

// Per true count: the rounds of one seat with their result per unit bet.
struct TrueCountTally {
    int64_t rounds = 0;
    double sumPerUnit = 0;   // result / bet
    double sumPerUnit2 = 0;  // (result / bet)^2
    double sumBetUnits = 0;  // bet / unit

    void Add(double perUnit, double betUnits)
    {
        ++rounds;
        sumPerUnit += perUnit;
        sumPerUnit2 += perUnit * perUnit;
        sumBetUnits += betUnits;
    }
    void Merge(const TrueCountTally& other)
    {
        rounds += other.rounds;
        sumPerUnit += other.sumPerUnit;
        sumPerUnit2 += other.sumPerUnit2;
        sumBetUnits += other.sumBetUnits;
    }
};

struct TrueCountFigures {
    int tc = 0; // the row's true count (-10 stands for "-10 or less", 10 for "10 or more")
    double share = 0;
    double evPerUnit = 0;
    double varPerUnit = 0;
    double avgBetUnits = 0;
};

std::vector<TrueCountFigures> TrueCountFiguresOf(const std::array<TrueCountTally, kTrueCountRows>& tallies);

// The table's limits and how boldly to bet.
struct RampLimits {
    double minBet = 1;  // units
    double maxBet = 1;  // units
    double kelly = 1;   // fraction of the Kelly bet
    // Bankroll in units; without it the ramp is scaled to the best SCORE the
    // spread allows.
    std::optional<double> bankroll;
    // Below this true count no bet (the player leaves the table).
    std::optional<int> wongOut;
};

struct RampStep {
    int tc = 0;
    double betUnits = 0;
};

// The bet for each true count row that maximises the growth of the bankroll:
// kelly * bankroll * ev / var, clipped to the spread; the minimum where the
// count does not win, nothing below the wong-out count.
std::vector<RampStep> BestRamp(const std::vector<TrueCountFigures>& rows, const RampLimits& limits);

// Mean and variance per round of one seat betting `ramp` (one bet per row,
// in row order), rounds at counts it sits out included.
struct RampResult {
    double evPerRound = 0;
    double variance = 0;
};
RampResult EvaluateRamp(const std::vector<TrueCountFigures>& rows, const std::vector<RampStep>& ramp);

// Reads a ramp file: one "TRUE_COUNT UNITS" a line, "#" starts a comment;
// counts between the lines given bet as the count below them (the lowest
// line's bet below it). Returns the bet for every row or a message.
struct RampParse {
    std::vector<RampStep> ramp;
    Text error;
};
RampParse ParseRamp(const std::string& text);

// "MIN-MAX" in units, 0 < MIN <= MAX; a message when not.
struct SpreadParse {
    double minBet = 0;
    double maxBet = 0;
    Text error;
};
SpreadParse ParseSpread(const std::string& text);

} // namespace kelvane

namespace kelvane {

// What the user asks of the money figures; money in dollars, bets in units.
struct RiskInputs {
    double roundsPerHour = 100;
    std::optional<double> bankroll;     // dollars
    int64_t tripRounds = 0;             // 0: no trips
    std::optional<double> targetRorPct; // percent
    std::optional<double> minBet;       // units (the spread)
    std::optional<double> maxBet;
    double kelly = 1;
    std::optional<int> wongOut;
};

// What is wrong with the inputs: the simulator's option that sets the one
// at fault ("--bankroll") and a message for a person.
struct RiskInputProblem {
    std::string option;
    Text message;
};
// Nothing when the inputs make sense.
std::optional<RiskInputProblem> CheckRiskInputs(const RiskInputs& inputs);

} // namespace kelvane
