// kelvane-sim: plays computer seats on the round engine as fast as the
// machine allows and reports what the strategy earns.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "ExactDecision.h"
#include "KelvaneVersion.h"
#include "RiskOutput.h"
#include "Simulation.h"
#include "analysis/Analyzer.h"
#include "engine/Engine.h"
#include "files/FileError.h"
#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"
#include "settings/TrainerOptionsFile.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace {

using kelvane::FileError;

// Set by Ctrl-C, SIGTERM or SIGHUP: the threads stop and the rounds played so
// far are reported. Holds the signal's number, 0 until one comes.
std::atomic<bool> stopRequested{false};
std::atomic<int> stopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal)
{
    stopSignal.store(signal, std::memory_order_relaxed);
    stopRequested.store(true, std::memory_order_relaxed);
}

// A second signal of the same kind ends the program as usual.
void CatchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

// Whatever is still buffered goes out; a full disk, a closed pipe or any
// other failed write of standard output turns the exit code into 1 with a
// message. A closed pipe is an error like any other (SIGPIPE is ignored).
int FinishOutput(int code)
{
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || !std::cout) {
        const int err = errno;
        std::cerr << "kelvane-sim: the results could not be written to the standard output ("
                  << (err != 0 ? std::strerror(err) : "write error") << ")\n";
        return 1;
    }
    return code;
}

// A seed is a whole number from 0 to 2^64 - 1, written with digits only.
std::optional<uint64_t> ParseSeed(const std::string& text)
{
    uint64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (text.empty() || text.front() == '-' || text.front() == '+' || ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return value;
}

int Fail(const std::string& message)
{
    std::cerr << "kelvane-sim: " << message << '\n';
    return 2;
}

// Reads a file whole and parses it with parse(text, name); every message
// names the whole path.
template <class Parse> std::optional<FileError> ReadAndParse(const std::filesystem::path& path, Parse parse)
{
    std::string text;
    if (auto error = kelvane::ReadFileText(path, text)) {
        error->file = path.string();
        return error;
    }
    return parse(text, path.string());
}

// Whether something stands at path (a broken link included, which then fails to read).
bool Present(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::optional<FileError> ReadSettings(const std::string& path, kelvane::Settings& settings)
{
    return ReadAndParse(path, [&](const std::string& text, const std::string& name) {
        return kelvane::ParseSettings(text, name, settings);
    });
}

std::optional<FileError> ReadStrategy(const std::filesystem::path& path, kelvane::StrategyTables& tables)
{
    return ReadAndParse(path, [&](const std::string& text, const std::string& name) {
        return kelvane::ParseStrategy(text, name, tables);
    });
}

// The deviations file beside a strategy file (the same name, ".dev"): its
// surrender entries are the play table's surrenders. None when there is no
// such file.
std::optional<FileError> ReadDeviationsBeside(const std::filesystem::path& strategyPath,
                                              kelvane::Deviations& deviations)
{
    std::filesystem::path path = strategyPath;
    path.replace_extension(".dev");
    if (!Present(path)) {
        return std::nullopt;
    }
    return ReadAndParse(path, [&](const std::string& text, const std::string& name) {
        return kelvane::ParseDeviations(text, name, deviations);
    });
}

// Surrender and the payout from the trainer's options file beside the
// settings file, when there is one.
std::optional<FileError> ReadPayoutRules(const std::string& settingsPath, kelvane::PayoutRules& payout)
{
    const auto path = std::filesystem::path(settingsPath).parent_path() / std::string(kelvane::kTrainerOptionsFileName);
    if (!Present(path)) {
        return std::nullopt;
    }
    kelvane::TrainerOptions options;
    if (auto error = ReadAndParse(path, [&](const std::string& text, const std::string& name) {
            return kelvane::ParseTrainerOptions(text, name, options);
        })) {
        return error;
    }
    payout.surrender = options.surrender;
    payout.blackjackPays = options.blackjackPays;
    return std::nullopt;
}

// One letter per position 1..3: F flat, C count, I count and the
// deviations, - empty.
bool ApplySeats(const std::string& letters, kelvane::Settings& settings, std::array<bool, 4>& playsDeviations)
{
    if (letters.size() != 3) {
        return false;
    }
    for (int s = 1; s <= 3; ++s) {
        playsDeviations[s] = false;
        switch (letters[static_cast<std::size_t>(s - 1)]) {
        case 'F':
        case 'f':
            settings.seatType[s] = kelvane::SeatKind::Computer;
            settings.betStrategy[s] = 0;
            break;
        case 'C':
        case 'c':
            settings.seatType[s] = kelvane::SeatKind::Computer;
            settings.betStrategy[s] = 1;
            break;
        case 'I':
        case 'i':
            settings.seatType[s] = kelvane::SeatKind::Computer;
            settings.betStrategy[s] = 1;
            playsDeviations[s] = true;
            break;
        case '-':
            settings.seatType[s] = kelvane::SeatKind::None;
            break;
        default:
            return false;
        }
    }
    return true;
}

std::string Percent(double won, int64_t bets)
{
    if (bets == 0) {
        return "0%";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", 100.0 * won / static_cast<double>(bets));
    return text;
}

void PrintText(const kelvane::SimulationResult& r, uint64_t seed, int threads)
{
    if (r.interrupted) {
        std::printf("Interrupted: the figures cover the rounds played until then.\n");
    }
    std::printf("Rounds:            %lld (seed %llu, %d thread%s)\n", static_cast<long long>(r.rounds),
                static_cast<unsigned long long>(seed), threads, threads == 1 ? "" : "s");
    std::printf("Hands:             %lld\n", static_cast<long long>(r.hands));
    std::printf("Initial bets:      $%lld\n", static_cast<long long>(r.initialBets));
    std::printf("Total wagered:     $%lld\n", static_cast<long long>(r.wagered));
    std::printf("Net won:           $%s\n", kelvane::FormatReal(r.won).c_str());
    std::printf("Result per bet:    %+.4f%% +/- %.4f%%\n", r.evPercent, r.evStderrPercent);
    std::printf("Surrendered:       %lld hands\n", static_cast<long long>(r.surrendered));
    std::printf("Index plays:       %lld\n", static_cast<long long>(r.deviations));
    std::printf("Hands per second:  %.0f\n", r.seconds > 0 ? static_cast<double>(r.hands) / r.seconds : 0.0);
    std::printf("\n%-8s %14s %16s %16s %16s %9s\n", "Count", "Hands", "Initial bets", "Wagered", "Won",
                "Per bet");
    for (int b = 0; b < kelvane::kCountBuckets; ++b) {
        const auto& bucket = r.buckets[b];
        std::printf("%-8s %14lld %16lld %16lld %16s %9s\n", kelvane::CountBucketLabel(b),
                    static_cast<long long>(bucket.hands), static_cast<long long>(bucket.initialBets),
                    static_cast<long long>(bucket.wagered), kelvane::FormatReal(bucket.won).c_str(),
                    Percent(bucket.won, bucket.initialBets).c_str());
    }
}

// A count bucket's label without the padding of the table ("<=-8", not "<=- 8").
std::string PlainLabel(const char* label)
{
    std::string plain;
    for (const char* c = label; *c != '\0'; ++c) {
        if (*c != ' ') {
            plain += *c;
        }
    }
    return plain;
}

void PrintJson(const kelvane::SimulationResult& r, uint64_t seed, int threads, const nlohmann::json& more)
{
    nlohmann::json buckets = nlohmann::json::array();
    for (int b = 0; b < kelvane::kCountBuckets; ++b) {
        buckets.push_back({{"label", PlainLabel(kelvane::CountBucketLabel(b))},
                           {"hands", r.buckets[b].hands},
                           {"initial_bets", r.buckets[b].initialBets},
                           {"wagered", r.buckets[b].wagered},
                           {"won", r.buckets[b].won}});
    }
    const nlohmann::json out = {
        {"rounds", r.rounds},
        {"interrupted", r.interrupted},
        {"hands", r.hands},
        {"initial_bets", r.initialBets},
        {"wagered", r.wagered},
        {"won", r.won},
        {"surrendered", r.surrendered},
        {"deviations", r.deviations},
        {"ev_pct", r.evPercent},
        {"ev_stderr_pct", r.evStderrPercent},
        {"hands_per_second", r.seconds > 0 ? static_cast<double>(r.hands) / r.seconds : 0.0},
        {"seconds", r.seconds},
        {"seed", seed},
        {"threads", threads},
        {"buckets", buckets},
    };
    nlohmann::json all = out;
    all.update(more);
    std::cout << all.dump() << '\n';
}

// The analyzer's figures for the rules and the play table: the result per
// initial bet off the top of a full shoe, of the play table as the seats play
// it and of the best play, and the dealer's odds for each up card.
int PrintExact(const kelvane::SimulationConfig& config, const kelvane::PayoutRules& payout,
               const kelvane::Deviations& deviations, bool json)
{
    const auto started = std::chrono::steady_clock::now();
    const kelvane::AnalysisRules rules =
        kelvane::AnalysisRules::FromSettings(config.settings, payout.surrender, payout.blackjackPays);
    const kelvane::ShoeComposition shoe = kelvane::ShoeComposition::FullShoe(rules.decks);
    double chart = 0;
    double best = 0;
    std::array<kelvane::DealerOdds, 12> dealer{};
    try {
        chart = kelvane::ChartRoundValue(rules, config.strategy, config.seatPlay, shoe, deviations.surrenders);
        best = kelvane::BestRoundValue(rules, shoe);
        dealer = kelvane::DealerOddsByUpCard(shoe, rules.dealerHitsSoft17);
    } catch (const kelvane::AnalysisError& e) {
        return Fail(e.what());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    static constexpr const char* kEnds[] = {"17", "18", "19", "20", "21", "bust", "blackjack"};
    auto upName = [](int up) { return up == 11 ? std::string("A") : std::to_string(up); };
    if (json) {
        nlohmann::json odds = nlohmann::json::object();
        for (int up = 2; up <= 11; ++up) {
            nlohmann::json row = nlohmann::json::object();
            for (int e = 0; e < kelvane::kDealerEnds; ++e) {
                row[kEnds[e]] = dealer[up][e];
            }
            odds[upName(up)] = row;
        }
        const nlohmann::json out = {
            {"exact_ev_pct", 100 * chart},
            {"best_ev_pct", 100 * best},
            {"table_seats", config.seatPlay == kelvane::SeatPlay::FollowTable},
            {"decks", rules.decks},
            {"dealer_hits_soft_17", rules.dealerHitsSoft17},
            {"double", kelvane::DoublingKey(rules.doubleRule)},
            {"double_after_split", rules.doubleAfterSplit},
            {"split", rules.maxHands > 2 ? "multiple" : "once"},
            {"surrender", kelvane::SurrenderKey(rules.surrender)},
            {"blackjack_pays", kelvane::PayoutKey(rules.blackjackPays)},
            {"dealer", odds},
            {"seconds", seconds},
        };
        std::cout << out.dump() << '\n';
        return 0;
    }
    std::printf("Exact result per bet off the top, %s:\n", kelvane::RulesText(rules).c_str());
    std::printf("  play table:  %+.4f%% (house edge %.4f%%), %s\n", 100 * chart, -100 * chart,
                config.seatPlay == kelvane::SeatPlay::KeepHouseRules ? "within the house rules"
                                                                     : "as the table's computer seats play it");
    std::printf("  best play:   %+.4f%% (house edge %.4f%%)\n", 100 * best, -100 * best);
    std::printf("\nDealer's final hand after the peek, by up card:\n%-4s", "Up");
    for (int e = 0; e < kelvane::kDealerEnds - 1; ++e) {
        std::printf(" %8s", kEnds[e]);
    }
    std::printf("\n");
    for (int up = 2; up <= 11; ++up) {
        std::printf("%-4s", upName(up).c_str());
        for (int e = 0; e < kelvane::kDealerEnds - 1; ++e) {
            std::printf(" %8.5f", dealer[up][e]);
        }
        std::printf("\n");
    }
    std::printf("\nWorked out in %.3f s\n", seconds);
    return 0;
}

// The JSON output's version: 2 added the money figures, the true count rows
// and the inputs (output without "schema" is version 1); 3 the hands
// surrendered and the index plays.
constexpr int kSchema = 3;

nlohmann::json RunInputsJson(const kelvane::SimulationConfig& config, const std::string& settingsPath,
                             const std::string& strategyPath, int64_t rounds, bool freshShoe,
                             const kelvane::RiskRequest& risk)
{
    const kelvane::Settings& s = config.settings;
    nlohmann::json inputs = kelvane::RiskInputsJson(risk);
    inputs["settings"] = settingsPath.empty() ? "(built in)" : settingsPath;
    inputs["strategy"] = !strategyPath.empty() ? strategyPath
                         : settingsPath.empty() ? std::string("(built in)")
                                                : s.strategyFileName;
    inputs["rules"] = {
        {"decks", s.decks},
        {"penetration", s.penetration},
        {"dealer_hits_soft_17", s.dealerHitsSoft17 != 0},
        {"double_any_2", s.doubleAny2 != 0},
        {"double_9_to_11", s.double9to11 != 0},
        {"double_10_to_11", s.double10to11 != 0},
        {"split_once", s.splitOnce != 0},
        {"split_multiple", s.splitMultiple != 0},
        {"double_after_split", s.doubleAfterSplit != 0},
        {"insurance_offered", s.insuranceOffered != 0},
        {"surrender", kelvane::SurrenderKey(config.surrender)},
        {"blackjack_pays", kelvane::PayoutKey(config.blackjackPays)},
    };
    inputs["seats"] = kelvane::SimulatedSeats(s, config.playsDeviations);
    inputs["bet_units"] = {s.betUnit[1], s.betUnit[2], s.betUnit[3]};
    inputs["rounds"] = rounds;
    inputs["seed"] = config.seed;
    inputs["threads"] = config.threads;
    inputs["fresh_shoe"] = freshShoe;
    inputs["table_seats"] = config.seatPlay == kelvane::SeatPlay::FollowTable;
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App app{"Plays blackjack rounds of computer seats and reports what the strategy earns."};
    int64_t rounds = 1'000'000;
    std::string seedText;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string settingsPath;
    std::string strategyPath;
    std::string seats;
    bool json = false;
    bool freshShoe = false;
    bool exact = false;
    bool tableSeats = false;
    app.add_option("--rounds", rounds, "rounds to play (default: 1000000)")
        ->check(CLI::Range(int64_t{1}, int64_t{1} << 50));
    app.add_option("--seed", seedText,
                   "random seed from 0 to 18446744073709551615; the same seed and thread count give the same result "
                   "(default: a fresh seed, printed)");
    app.add_option("--threads", threads, "threads, each with its own shoe (default: all cores)")
        ->check(CLI::Range(1, 256));
    app.add_option("--settings", settingsPath, "settings file (default: the shipped bj.rul)");
    app.add_option("--strategy", strategyPath,
                   "strategy file (default: the one the settings name, beside the settings file)");
    app.add_option("--seats", seats,
                   "one letter per position 1..3: F flat, C count, I count and the deviations (index plays, "
                   "surrender and the insurance index of the strategy's .dev file), - empty, e.g. F-- "
                   "(default: the seats of the settings, human seats betting flat)");
    app.add_flag("--json", json, "print one JSON object and nothing else");
    app.add_flag("--fresh-shoe", freshShoe, "shuffle a fresh shoe before every round");
    app.add_flag("--table-seats", tableSeats,
                 "seats play as the table's computer seats: every D a double and every P a split, whatever the "
                 "rules (default: seats keep the house rules); for the rounds and --exact");
    app.add_flag("--exact", exact,
                 "play no rounds: print the exact result of the rules and the play table off the top of the shoe");
    kelvane::RiskFlags riskFlags;
    kelvane::AddRiskFlags(app, riskFlags);
    kelvane::RuleFlags ruleFlags;
    kelvane::AddRuleFlags(app, ruleFlags);
    kelvane::DecisionRequest decision;
    kelvane::AddDecisionFlags(app, decision);
    app.set_version_flag("--version", std::string("kelvane-sim ") + kelvane::kVersion, "print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) { // --help or --version
        return FinishOutput(app.exit(e));
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    std::optional<uint64_t> seed;
    if (!seedText.empty()) {
        seed = ParseSeed(seedText);
        if (!seed) {
            return Fail("--seed takes a whole number from 0 to 18446744073709551615, not \"" + seedText + "\"");
        }
    }

    kelvane::SimulationConfig config;
    config.seatPlay = tableSeats ? kelvane::SeatPlay::FollowTable : kelvane::SeatPlay::KeepHouseRules;
    config.settings = kelvane::DefaultSettings();
    config.strategy = kelvane::DefaultStrategy();
    kelvane::PayoutRules payout;
    // The play table's surrenders: those of the deviations file beside the
    // strategy file, or the built-in ones with the built-in strategy.
    kelvane::Deviations deviations;
    bool builtInStrategy = true;
    if (!settingsPath.empty()) {
        if (auto error = ReadSettings(settingsPath, config.settings)) {
            return Fail(error->Text());
        }
        if (auto error = ReadPayoutRules(settingsPath, payout)) {
            return Fail(error->Text());
        }
    }
    std::optional<std::filesystem::path> strategyFile;
    if (!strategyPath.empty()) {
        strategyFile = strategyPath;
    } else if (!settingsPath.empty()) {
        const auto folder = std::filesystem::path(settingsPath).parent_path();
        strategyFile = kelvane::PathInFolder(folder.empty() ? "." : folder, config.settings.strategyFileName);
        if (!strategyFile) {
            return Fail("the settings name an unsafe strategy file: \"" + config.settings.strategyFileName + "\"");
        }
    }
    if (strategyFile) {
        builtInStrategy = false;
        if (auto error = ReadStrategy(*strategyFile, config.strategy)) {
            return Fail(error->Text());
        }
        if (auto error = ReadDeviationsBeside(*strategyFile, deviations)) {
            return Fail(error->Text());
        }
    }
    if (auto error = kelvane::ApplyRuleFlags(ruleFlags, config.settings, payout)) {
        return Fail(*error);
    }
    if (builtInStrategy) {
        deviations = kelvane::DefaultDeviations(config.settings.dealerHitsSoft17 != 0);
    }
    if (decision.bestChart) {
        if (exact || !decision.hand.empty() || !decision.up.empty() || !decision.shoe.empty()) {
            return Fail("--best-chart prints the whole chart for the rules; --exact and --hand value a round or one "
                        "decision: give one of them");
        }
        return kelvane::PrintBestChart(config.settings, payout, json);
    }
    if (!decision.hand.empty() || !decision.up.empty() || !decision.shoe.empty()) {
        if (!exact || decision.hand.empty()) {
            return Fail("--hand, --up and --shoe value one decision: give them with --exact and --hand");
        }
        return kelvane::PrintDecision(decision, config.settings, payout, json);
    }
    if (!seats.empty() && !ApplySeats(seats, config.settings, config.playsDeviations)) {
        return Fail("--seats takes three letters from F, C, I and -, for example F--");
    }
    const auto& kinds = config.settings.seatType;
    if (kinds[1] == kelvane::SeatKind::None && kinds[2] == kelvane::SeatKind::None && kinds[3] == kelvane::SeatKind::None) {
        return Fail("no seat plays: give at least one of F, C and I in --seats, for example F--");
    }
    if (config.settings.decks < 1 || config.settings.decks > 8) {
        return Fail("the settings ask for " + std::to_string(config.settings.decks) + " decks; 1 to 8 are possible");
    }

    if (exact) {
        return FinishOutput(PrintExact(config, payout, deviations, json));
    }
    config.surrender = payout.surrender;
    config.blackjackPays = payout.blackjackPays;
    config.deviations = deviations;
    const kelvane::RiskRequest risk = kelvane::ReadRiskFlags(riskFlags);
    if (!risk.error.empty()) {
        return Fail(risk.error);
    }
    config.trueCountResolution = risk.resolution;
    config.trueCountRounding = risk.rounding;
    if (risk.inputs.bankroll) {
        config.tripBankroll = *risk.inputs.bankroll;
        config.tripRounds = risk.inputs.tripRounds;
    }

    config.rounds = rounds;
    config.threads = threads;
    config.freshShoe = freshShoe;
    config.seed = seed ? *seed : std::random_device{}();
    const auto started = std::chrono::steady_clock::now();
    bool progressShown = false;
    config.progress = [&](int64_t done) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (elapsed > 1.0) {
            std::fprintf(stderr, "\r%lld of %lld rounds (%.0f%%)", static_cast<long long>(done),
                         static_cast<long long>(rounds), 100.0 * static_cast<double>(done) / static_cast<double>(rounds));
            progressShown = true;
        }
    };
    config.stop = &stopRequested;
    CatchStopSignals();
    const kelvane::SimulationResult result = kelvane::RunSimulation(config);
    if (progressShown) {
        std::fprintf(stderr, "\r%lld of %lld rounds (%.0f%%)\n", static_cast<long long>(result.rounds),
                     static_cast<long long>(rounds),
                     100.0 * static_cast<double>(result.rounds) / static_cast<double>(rounds));
    }
    const kelvane::RiskReport report = kelvane::MakeRiskReport(result, risk.inputs, risk.ramp);
    if (json) {
        nlohmann::json more = kelvane::RiskJson(report, risk);
        more["schema"] = kSchema;
        more["inputs"] = RunInputsJson(config, settingsPath, strategyPath, rounds, freshShoe, risk);
        PrintJson(result, config.seed, threads, more);
    } else {
        PrintText(result, config.seed, threads);
        kelvane::PrintRiskText(report, risk);
    }
    // Stopped by a signal: the summary is printed, and the exit code says which.
    const int signal = stopSignal.load(std::memory_order_relaxed);
    return FinishOutput(result.interrupted && signal != 0 ? 128 + signal : 0);
}
