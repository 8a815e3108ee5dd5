#include "risk/RiskFigures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace kelvane {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double NormalCdf(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// A finite decimal number filling the whole text.
std::optional<double> ParseNumber(const std::string& text)
{
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseWhole(const std::string& text)
{
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (!text.empty() && *first == '+') {
        ++first;
    }
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return value;
}

double Score(const RampResult& r) { return r.evPerRound > 0 && r.variance > 0 ? r.evPerRound * r.evPerRound / r.variance : 0; }

std::vector<RampStep> ScaledRamp(const std::vector<TrueCountFigures>& rows, const RampLimits& limits, double scale)
{
    std::vector<RampStep> ramp;
    ramp.reserve(rows.size());
    for (const TrueCountFigures& row : rows) {
        double bet = limits.minBet;
        if (limits.wongOut && row.tc < *limits.wongOut) {
            bet = 0;
        } else if (row.evPerUnit > 0 && row.varPerUnit > 0) {
            bet = std::clamp(scale * row.evPerUnit / row.varPerUnit, limits.minBet, limits.maxBet);
        }
        ramp.push_back({row.tc, bet});
    }
    return ramp;
}

} // namespace

std::string TrueCountRowLabel(int row)
{
    if (row <= 0) {
        return "<=" + std::to_string(kLowestTrueCountRow);
    }
    if (row >= kTrueCountRows - 1) {
        return ">=" + std::to_string(kHighestTrueCountRow);
    }
    return std::to_string(TrueCountOfRow(row));
}

Moments Moments::Scaled(double factor) const
{
    const double f2 = factor * factor;
    return Moments{count, sum * factor, sum2 * f2, sum3 * f2 * factor, sum4 * f2 * f2};
}

double Moments::Variance() const
{
    if (count == 0) {
        return 0;
    }
    const double mean = Mean();
    return std::max(sum2 / static_cast<double>(count) - mean * mean, 0.0);
}

MoneyFigures MoneyFiguresOf(double ev, double evSe, double variance, double sdSe, double roundsPerHour)
{
    MoneyFigures m;
    const double sd = std::sqrt(std::max(variance, 0.0));
    const double varSe = 2 * sd * sdSe;
    m.evPerRound = {ev, evSe};
    m.sdPerRound = {sd, sdSe};
    m.evPer100 = {100 * ev, 100 * evSe};
    m.sdPer100 = {10 * sd, 10 * sdSe};
    m.evPerHour = {roundsPerHour * ev, roundsPerHour * evSe};
    const double rootHour = std::sqrt(roundsPerHour);
    m.sdPerHour = {rootHour * sd, rootHour * sdSe};
    if (sd > 0) {
        m.di = {1000 * ev / sd, 1000 * std::hypot(evSe / sd, ev * sdSe / variance)};
    }
    if (ev > 0 && variance > 0) {
        m.n0Rounds = {variance / (ev * ev),
                      std::hypot(2 * variance * evSe / (ev * ev * ev), varSe / (ev * ev))};
        m.score = {1e6 * ev * ev / variance,
                   1e6 * std::hypot(2 * ev * evSe / variance, ev * ev * varSe / (variance * variance))};
    } else {
        m.n0Rounds = {kInfinity, 0};
    }
    return m;
}

MoneyFigures MoneyFiguresOf(const Moments& rounds, double roundsPerHour)
{
    const double n = static_cast<double>(rounds.count);
    const double mean = rounds.Mean();
    const double variance = rounds.Variance();
    double evSe = 0;
    double sdSe = 0;
    if (rounds.count > 1 && variance > 0) {
        evSe = std::sqrt(variance / n);
        // The fourth central moment from the raw ones.
        const double e2 = rounds.sum2 / n;
        const double e3 = rounds.sum3 / n;
        const double e4 = rounds.sum4 / n;
        const double m4 = e4 - 4 * mean * e3 + 6 * mean * mean * e2 - 3 * mean * mean * mean * mean;
        const double varSe = std::sqrt(std::max(m4 - variance * variance, 0.0) / n);
        sdSe = varSe / (2 * std::sqrt(variance));
    }
    return MoneyFiguresOf(mean, evSe, variance, sdSe, roundsPerHour);
}

double RiskOfRuin(double ev, double variance, double bankroll)
{
    if (bankroll <= 0 || ev <= 0) {
        return 1;
    }
    if (variance <= 0) {
        return 0;
    }
    return std::exp(-2 * ev * bankroll / variance);
}

Estimate RiskOfRuinOf(const Estimate& ev, const Estimate& sd, double bankroll)
{
    const double variance = sd.value * sd.value;
    const double risk = RiskOfRuin(ev.value, variance, bankroll);
    if (bankroll <= 0 || ev.value <= 0 || variance <= 0) {
        return {risk, 0};
    }
    // d risk / d ev = -2 B / var risk; d risk / d sd = 4 ev B / sd^3 risk.
    return {risk, risk * std::hypot(2 * bankroll / variance * ev.stderr_,
                                    4 * ev.value * bankroll / (variance * sd.value) * sd.stderr_)};
}

std::optional<double> BankrollForRisk(double ev, double variance, double risk)
{
    if (ev <= 0 || risk <= 0 || risk >= 1) {
        return std::nullopt;
    }
    return -variance * std::log(risk) / (2 * ev);
}

double TripRiskOfRuin(double ev, double variance, double bankroll, double rounds)
{
    if (bankroll <= 0) {
        return 1;
    }
    if (rounds <= 0) {
        return 0;
    }
    if (variance <= 0) {
        return bankroll + ev * rounds <= 0 ? 1 : 0;
    }
    // The first passage of a Brownian motion with drift below -bankroll by time T.
    const double spread = std::sqrt(variance * rounds);
    const double first = NormalCdf((-bankroll - ev * rounds) / spread);
    const double exponent = -2 * ev * bankroll / variance;
    const double tail = NormalCdf((-bankroll + ev * rounds) / spread);
    const double second = tail > 0 ? std::exp(exponent + std::log(tail)) : 0;
    return std::clamp(first + second, 0.0, 1.0);
}

Estimate TripPaths::Risk() const
{
    if (trips_ == 0) {
        return {};
    }
    const double n = static_cast<double>(trips_);
    const double p = static_cast<double>(ruined_) / n;
    return {p, std::sqrt(p * (1 - p) / n)};
}

std::vector<TrueCountFigures> TrueCountFiguresOf(const std::array<TrueCountTally, kTrueCountRows>& tallies)
{
    int64_t all = 0;
    for (const TrueCountTally& t : tallies) {
        all += t.rounds;
    }
    std::vector<TrueCountFigures> rows;
    rows.reserve(kTrueCountRows);
    for (int r = 0; r < kTrueCountRows; ++r) {
        const TrueCountTally& t = tallies[static_cast<std::size_t>(r)];
        TrueCountFigures f;
        f.tc = TrueCountOfRow(r);
        if (t.rounds > 0) {
            const double n = static_cast<double>(t.rounds);
            f.share = n / static_cast<double>(all);
            f.evPerUnit = t.sumPerUnit / n;
            f.varPerUnit = std::max(t.sumPerUnit2 / n - f.evPerUnit * f.evPerUnit, 0.0);
            f.avgBetUnits = t.sumBetUnits / n;
        }
        rows.push_back(f);
    }
    return rows;
}

RampResult EvaluateRamp(const std::vector<TrueCountFigures>& rows, const std::vector<RampStep>& ramp)
{
    RampResult r;
    double second = 0;
    for (std::size_t i = 0; i < rows.size() && i < ramp.size(); ++i) {
        const TrueCountFigures& row = rows[i];
        const double bet = ramp[i].betUnits;
        r.evPerRound += row.share * bet * row.evPerUnit;
        second += row.share * bet * bet * (row.varPerUnit + row.evPerUnit * row.evPerUnit);
    }
    r.variance = std::max(second - r.evPerRound * r.evPerRound, 0.0);
    return r;
}

std::vector<RampStep> BestRamp(const std::vector<TrueCountFigures>& rows, const RampLimits& limits)
{
    if (limits.bankroll) {
        return ScaledRamp(rows, limits, limits.kelly * *limits.bankroll);
    }
    // No bankroll: the scale whose clipped ramp has the best SCORE (the
    // SCORE does not change when every bet is multiplied alike). From the
    // scale at which the best count's bet is the minimum to the one at which
    // the weakest winning count's bet is the maximum.
    double lowest = kInfinity;
    double highest = 0;
    for (const TrueCountFigures& row : rows) {
        if (row.share > 0 && row.evPerUnit > 0 && row.varPerUnit > 0) {
            const double ratio = row.evPerUnit / row.varPerUnit;
            lowest = std::min(lowest, ratio);
            highest = std::max(highest, ratio);
        }
    }
    if (highest == 0) {
        return ScaledRamp(rows, limits, 0);
    }
    const double from = std::log(limits.minBet / highest);
    const double to = std::log(limits.maxBet / lowest);
    auto scoreAt = [&](double logScale) { return Score(EvaluateRamp(rows, ScaledRamp(rows, limits, std::exp(logScale)))); };
    // A coarse look for the best region, then golden-section steps inside it.
    constexpr int kSteps = 200;
    double bestAt = from;
    double best = -1;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = from + (to - from) * i / kSteps;
        const double s = scoreAt(x);
        if (s > best) {
            best = s;
            bestAt = x;
        }
    }
    double a = std::max(from, bestAt - (to - from) / kSteps);
    double b = std::min(to, bestAt + (to - from) / kSteps);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double c = b - g * (b - a);
        const double d = a + g * (b - a);
        if (scoreAt(c) >= scoreAt(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    const double mid = (a + b) / 2;
    return ScaledRamp(rows, limits, std::exp(scoreAt(mid) >= best ? mid : bestAt));
}

RampParse ParseRamp(const std::string& text)
{
    RampParse out;
    std::map<int, double> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string tcText;
        std::string betText;
        std::string extra;
        if (!(words >> tcText)) {
            continue;
        }
        const auto where = [number](Text problem) {
            return Text(Message::RampLine, {std::to_string(number), std::move(problem)});
        };
        words >> betText;
        if (words >> extra || betText.empty()) {
            out.error = where(Message::RampTrueCountAndBet);
            return out;
        }
        const auto tc = ParseWhole(tcText);
        const auto bet = ParseNumber(betText);
        if (!tc) {
            out.error = where(Text(Message::RampWholeTrueCount, {tcText}));
            return out;
        }
        if (!bet || *bet < 0) {
            out.error = where(Text(Message::RampBetInUnits, {betText}));
            return out;
        }
        if (!steps.emplace(*tc, *bet).second) {
            out.error = where(Text(Message::RampTrueCountTwice, {tcText}));
            return out;
        }
    }
    if (steps.empty()) {
        out.error = Message::RampNoBet;
        return out;
    }
    for (int r = 0; r < kTrueCountRows; ++r) {
        const int tc = TrueCountOfRow(r);
        auto it = steps.upper_bound(tc);
        const double bet = it == steps.begin() ? it->second : std::prev(it)->second;
        out.ramp.push_back({tc, bet});
    }
    return out;
}

SpreadParse ParseSpread(const std::string& text)
{
    SpreadParse out;
    const auto dash = text.find('-', 1);
    const auto low = dash == std::string::npos ? std::nullopt : ParseNumber(text.substr(0, dash));
    const auto high = dash == std::string::npos ? std::nullopt : ParseNumber(text.substr(dash + 1));
    if (!low || !high) {
        out.error = Text(Message::SpreadMinMax, {text});
    } else if (*low <= 0) {
        out.error = Message::SpreadMinimumAboveZero;
    } else if (*high < *low) {
        out.error = Message::SpreadMaximumBelowMinimum;
    } else {
        out.minBet = *low;
        out.maxBet = *high;
    }
    return out;
}

} // namespace kelvane

namespace kelvane {

std::optional<RiskInputProblem> CheckRiskInputs(const RiskInputs& in)
{
    if (!(in.roundsPerHour > 0 && in.roundsPerHour <= 10'000)) {
        return RiskInputProblem{"--rounds-per-hour", Message::RiskRoundsPerHour};
    }
    if (in.bankroll && !(*in.bankroll > 0 && *in.bankroll <= 1e12)) {
        return RiskInputProblem{"--bankroll", Message::RiskBankroll};
    }
    if (in.tripRounds < 0) {
        return RiskInputProblem{"--trip-rounds", Message::RiskTripRounds};
    }
    if (in.tripRounds > 0 && !in.bankroll) {
        return RiskInputProblem{"--trip-rounds", Message::RiskTripNeedsBankroll};
    }
    if (in.targetRorPct && !(*in.targetRorPct > 0 && *in.targetRorPct < 100)) {
        return RiskInputProblem{"--target-ror", Message::RiskTargetRor};
    }
    if (in.minBet.has_value() != in.maxBet.has_value()) {
        return RiskInputProblem{"--spread", Message::RiskSpreadBoth};
    }
    if (in.minBet && !(*in.minBet > 0 && *in.maxBet >= *in.minBet && *in.maxBet <= 1e6)) {
        return RiskInputProblem{"--spread", Message::RiskSpreadRange};
    }
    if (!(in.kelly > 0 && in.kelly <= 10)) {
        return RiskInputProblem{"--kelly", Message::RiskKelly};
    }
    if (in.wongOut && !in.minBet) {
        return RiskInputProblem{"--wong-out", Message::RiskWongOutNeedsSpread};
    }
    return std::nullopt;
}

} // namespace kelvane
