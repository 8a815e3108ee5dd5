#include "RiskOutput.h"

#include <cmath>
#include <cstdio>

#include "files/FileError.h"

namespace kelvane {

namespace {

nlohmann::json Number(double value)
{
    // JSON has no infinity: an N0 that never comes is null.
    return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

// withErrors: the figures were measured (a ramp's are worked out from the
// true count rows and carry no standard errors of their own).
void PutMoney(nlohmann::json& out, const BettingFigures& f, bool withErrors)
{
    const MoneyFigures& m = f.money;
    const auto put = [&out, withErrors](const char* key, const Estimate& e) {
        out[key] = Number(e.value);
        if (withErrors) {
            out[std::string(key) + "_stderr"] = Number(e.stderr_);
        }
    };
    put("ev_per_round_units", m.evPerRound);
    put("sd_per_round_units", m.sdPerRound);
    put("ev_per_100_units", m.evPer100);
    put("sd_per_100_units", m.sdPer100);
    put("ev_per_hour_units", m.evPerHour);
    put("sd_per_hour_units", m.sdPerHour);
    put("n0_rounds", m.n0Rounds);
    put("di", m.di);
    put("score", m.score);
    if (f.rorPct) {
        out["ror_pct"] = *f.rorPct;
    }
    if (f.tripRorFormulaPct) {
        out["trip_ror_formula_pct"] = *f.tripRorFormulaPct;
    }
    if (f.bankrollForTargetDollars) {
        out["bankroll_for_target_ror"] = *f.bankrollForTargetDollars;
    }
}

nlohmann::json RampJson(const std::vector<RampStep>& ramp)
{
    nlohmann::json list = nlohmann::json::array();
    for (const RampStep& step : ramp) {
        list.push_back({{"tc", step.tc}, {"bet_units", step.betUnits}});
    }
    return list;
}

std::string WithError(const Estimate& e, const char* format)
{
    char text[96];
    if (!std::isfinite(e.value)) {
        return "never";
    }
    std::snprintf(text, sizeof text, format, e.value);
    std::string out = text;
    if (e.stderr_ > 0) {
        std::snprintf(text, sizeof text, format, e.stderr_);
        out += " +/- ";
        out += text;
    }
    return out;
}

void PrintBetting(const BettingFigures& f, const RiskRequest& request, double unitDollars)
{
    const MoneyFigures& m = f.money;
    std::printf("  Expected win per round:     %s units\n", WithError(m.evPerRound, "%.5f").c_str());
    std::printf("  Deviation per round:        %s units\n", WithError(m.sdPerRound, "%.4f").c_str());
    std::printf("  Per 100 rounds:             %s units, deviation %s\n", WithError(m.evPer100, "%.3f").c_str(),
                WithError(m.sdPer100, "%.3f").c_str());
    std::printf("  Per hour (%g rounds):       %s units, deviation %s\n", request.inputs.roundsPerHour,
                WithError(m.evPerHour, "%.3f").c_str(), WithError(m.sdPerHour, "%.3f").c_str());
    std::printf("  N0:                         %s rounds\n", WithError(m.n0Rounds, "%.0f").c_str());
    std::printf("  DI:                         %s\n", WithError(m.di, "%.2f").c_str());
    std::printf("  SCORE:                      %s\n", WithError(m.score, "%.2f").c_str());
    if (f.rorPct) {
        std::printf("  Risk of ruin, $%g for ever: %.3f%%\n", *request.inputs.bankroll, *f.rorPct);
    }
    if (f.tripRorFormulaPct) {
        std::printf("  Risk of ruin in %lld rounds (formula): %.3f%%\n",
                    static_cast<long long>(request.inputs.tripRounds), *f.tripRorFormulaPct);
    }
    if (request.inputs.targetRorPct) {
        if (f.bankrollForTargetDollars) {
            std::printf("  Bankroll for %g%% risk:      $%.0f (%.0f units)\n", *request.inputs.targetRorPct,
                        *f.bankrollForTargetDollars, *f.bankrollForTargetDollars / unitDollars);
        } else {
            std::printf("  Bankroll for %g%% risk:      none, the game does not win\n", *request.inputs.targetRorPct);
        }
    }
}

} // namespace

void AddRiskFlags(CLI::App& app, RiskFlags& flags)
{
    app.add_option("--rounds-per-hour", flags.roundsPerHour, "rounds an hour for the hourly figures (default: 100)");
    flags.bankrollOption = app.add_option("--bankroll", flags.bankroll, "bankroll in dollars for the risk of ruin (default: none, no risk of ruin)");
    app.add_option("--trip-rounds", flags.tripRounds,
                   "with --bankroll: the risk of ruin within trips of this many rounds, from the simulated rounds "
                   "(default: none, no trips)");
    flags.targetOption =
        app.add_option("--target-ror", flags.targetRorPct, "the bankroll for this risk of ruin in percent (default: none)");
    app.add_option("--spread", flags.spread, "table minimum and maximum bet in units, e.g. 1-12: the best ramp (default: none, no ramp)");
    app.add_option("--kelly", flags.kelly, "fraction of the Kelly bet for the best ramp (default: 1)");
    flags.wongOutOption = app.add_option("--wong-out", flags.wongOut, "leave the table below this true count (default: never)");
    app.add_option("--ramp", flags.rampPath, "a ramp to evaluate: lines of \"TRUE_COUNT UNITS\" (default: none)");
    app.add_option("--tc-resolution", flags.resolution, "decks left to the nearest full or half deck (default: half)")
        ->check(CLI::IsMember({"full", "half"}));
    app.add_option("--tc-rounding", flags.rounding, "true count rounding: floor, truncate or nearest (default: floor)")
        ->check(CLI::IsMember({"floor", "truncate", "nearest"}));
}

RiskRequest ReadRiskFlags(const RiskFlags& flags)
{
    RiskRequest request;
    RiskInputs& in = request.inputs;
    in.roundsPerHour = flags.roundsPerHour;
    if (flags.bankrollOption != nullptr && flags.bankrollOption->count() > 0) {
        in.bankroll = flags.bankroll;
    }
    in.tripRounds = flags.tripRounds;
    if (flags.targetOption != nullptr && flags.targetOption->count() > 0) {
        in.targetRorPct = flags.targetRorPct;
    }
    if (!flags.spread.empty()) {
        const SpreadParse spread = ParseSpread(flags.spread);
        if (!spread.error.empty()) {
            request.error = "--spread: " + English(spread.error);
            return request;
        }
        in.minBet = spread.minBet;
        in.maxBet = spread.maxBet;
    }
    in.kelly = flags.kelly;
    if (flags.wongOutOption != nullptr && flags.wongOutOption->count() > 0) {
        in.wongOut = flags.wongOut;
    }
    request.resolution = flags.resolution == "full" ? TrueCountResolution::FullDeck : TrueCountResolution::HalfDeck;
    request.rounding = flags.rounding == "truncate" ? TrueCountRounding::Truncate
                       : flags.rounding == "nearest" ? TrueCountRounding::Nearest
                                                     : TrueCountRounding::Floor;
    if (const auto problem = CheckRiskInputs(in)) {
        request.error = problem->option + ": " + English(problem->message);
    }
    if (!request.error.empty() || flags.rampPath.empty()) {
        return request;
    }
    std::string text;
    if (auto error = ReadFileText(flags.rampPath, text)) {
        error->file = flags.rampPath;
        request.error = error->Text();
        return request;
    }
    RampParse ramp = ParseRamp(text);
    if (!ramp.error.empty()) {
        request.error = flags.rampPath + ", " + English(ramp.error);
        return request;
    }
    request.ramp = std::move(ramp.ramp);
    return request;
}

void PrintRiskText(const RiskReport& report, const RiskRequest& request)
{
    std::printf("\nThe seats' bets (1 unit = $%g):\n", report.unitDollars);
    PrintBetting(report.seats, request, report.unitDollars);
    if (report.tripRorPct) {
        std::printf("  Risk of ruin in %lld rounds (%lld trips played): %.3f%% +/- %.3f%%\n",
                    static_cast<long long>(request.inputs.tripRounds), static_cast<long long>(report.trips),
                    report.tripRorPct->value, report.tripRorPct->stderr_);
    } else if (request.inputs.tripRounds > 0) {
        std::printf("  Risk of ruin in %lld rounds: no trip was played to its end\n",
                    static_cast<long long>(request.inputs.tripRounds));
    }
    std::printf("\n%-6s %8s %12s %12s %9s", "True", "Share", "Per unit", "Variance", "Avg bet");
    if (report.best) {
        std::printf(" %9s", "Best bet");
    }
    if (report.given) {
        std::printf(" %9s", "Ramp");
    }
    std::printf("\n");
    for (std::size_t r = 0; r < report.trueCounts.size(); ++r) {
        const TrueCountFigures& row = report.trueCounts[r];
        std::printf("%-6s %7.3f%% %+11.4f%% %12.4f %9.2f", TrueCountRowLabel(static_cast<int>(r)).c_str(),
                    100 * row.share, 100 * row.evPerUnit, row.varPerUnit, row.avgBetUnits);
        if (report.best) {
            std::printf(" %9.2f", report.best->ramp[r].betUnits);
        }
        if (report.given) {
            std::printf(" %9.2f", report.given->ramp[r].betUnits);
        }
        std::printf("\n");
    }
    if (report.best) {
        std::printf("\nThe best ramp for a spread of %g to %g units%s:\n", *request.inputs.minBet,
                    *request.inputs.maxBet, request.inputs.bankroll ? "" : " (scaled to the best SCORE)");
        PrintBetting(report.best->figures, request, report.unitDollars);
    }
    if (report.given) {
        std::printf("\nThe ramp given:\n");
        PrintBetting(report.given->figures, request, report.unitDollars);
    }
}

nlohmann::json RiskJson(const RiskReport& report, const RiskRequest& request)
{
    nlohmann::json out = nlohmann::json::object();
    out["unit_dollars"] = report.unitDollars;
    out["rounds_per_hour"] = request.inputs.roundsPerHour;
    PutMoney(out, report.seats, true);
    if (report.tripRorPct) {
        out["trip_ror_pct"] = report.tripRorPct->value;
        out["trip_ror_stderr_pct"] = report.tripRorPct->stderr_;
        out["trips"] = report.trips;
    } else if (request.inputs.tripRounds > 0) {
        out["trip_ror_pct"] = nullptr;
        out["trips"] = 0;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t r = 0; r < report.trueCounts.size(); ++r) {
        const TrueCountFigures& row = report.trueCounts[r];
        rows.push_back({{"tc", TrueCountRowLabel(static_cast<int>(r))},
                        {"share", row.share},
                        {"ev_per_unit", row.evPerUnit},
                        {"var_per_unit", row.varPerUnit},
                        {"avg_bet_units", row.avgBetUnits}});
    }
    out["tc_buckets"] = rows;
    if (report.best) {
        out["ramp"] = RampJson(report.best->ramp);
        nlohmann::json figures = nlohmann::json::object();
        PutMoney(figures, report.best->figures, false);
        out["ramp_figures"] = figures;
    }
    if (report.given) {
        out["given_ramp"] = RampJson(report.given->ramp);
        nlohmann::json figures = nlohmann::json::object();
        PutMoney(figures, report.given->figures, false);
        out["given_ramp_figures"] = figures;
    }
    return out;
}

nlohmann::json RiskInputsJson(const RiskRequest& request)
{
    const RiskInputs& in = request.inputs;
    nlohmann::json out = nlohmann::json::object();
    out["rounds_per_hour"] = in.roundsPerHour;
    out["bankroll"] = in.bankroll ? nlohmann::json(*in.bankroll) : nlohmann::json(nullptr);
    out["trip_rounds"] = in.tripRounds;
    out["target_ror_pct"] = in.targetRorPct ? nlohmann::json(*in.targetRorPct) : nlohmann::json(nullptr);
    out["spread"] = in.minBet ? nlohmann::json::array({*in.minBet, *in.maxBet}) : nlohmann::json(nullptr);
    out["kelly"] = in.kelly;
    out["wong_out"] = in.wongOut ? nlohmann::json(*in.wongOut) : nlohmann::json(nullptr);
    out["ramp"] = request.ramp ? RampJson(*request.ramp) : nlohmann::json(nullptr);
    out["tc_resolution"] = ResolutionKey(request.resolution);
    out["tc_rounding"] = RoundingKey(request.rounding);
    return out;
}

} // namespace kelvane
