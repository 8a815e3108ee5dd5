// kelvane-sim: plays computer seats on the round engine as fast as the
// machine allows and reports what the strategy earns.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "Simulation.h"
#include "engine/Engine.h"
#include "settings/DataFolder.h"
#include "settings/FileError.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"

namespace {

using kelvane::FileError;

int Fail(const std::string& message)
{
    std::cerr << "kelvane-sim: " << message << '\n';
    return 2;
}

std::optional<FileError> ReadSettings(const std::string& path, kelvane::Settings& settings)
{
    std::string text;
    if (auto error = kelvane::ReadFileText(path, text)) {
        return error;
    }
    return kelvane::ParseSettings(text, std::filesystem::path(path).filename().string(), settings);
}

std::optional<FileError> ReadStrategy(const std::filesystem::path& path, kelvane::StrategyTables& tables)
{
    std::string text;
    if (auto error = kelvane::ReadFileText(path, text)) {
        return error;
    }
    return kelvane::ParseStrategy(text, path.filename().string(), tables);
}

// One letter per position 1..3: F flat, C count, - empty.
bool ApplySeats(const std::string& letters, kelvane::Settings& settings)
{
    if (letters.size() != 3) {
        return false;
    }
    for (int s = 1; s <= 3; ++s) {
        switch (letters[s - 1]) {
        case 'F':
        case 'f':
            settings.seatType[s] = 2;
            settings.betStrategy[s] = 0;
            break;
        case 'C':
        case 'c':
            settings.seatType[s] = 2;
            settings.betStrategy[s] = 1;
            break;
        case '-':
            settings.seatType[s] = 0;
            break;
        default:
            return false;
        }
    }
    return true;
}

std::string Percent(int64_t won, int64_t wagered)
{
    if (wagered == 0) {
        return "0%";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", 100.0 * static_cast<double>(won) / static_cast<double>(wagered));
    return text;
}

void PrintText(const kelvane::SimulationResult& r, uint64_t seed, int threads)
{
    std::printf("Rounds:            %lld (seed %llu, %d thread%s)\n", static_cast<long long>(r.rounds),
                static_cast<unsigned long long>(seed), threads, threads == 1 ? "" : "s");
    std::printf("Hands:             %lld\n", static_cast<long long>(r.hands));
    std::printf("Initial bets:      $%lld\n", static_cast<long long>(r.initialBets));
    std::printf("Total wagered:     $%lld\n", static_cast<long long>(r.wagered));
    std::printf("Net won:           $%s\n", kelvane::FormatReal(r.won).c_str());
    std::printf("Result per bet:    %+.4f%% +/- %.4f%%\n", r.evPercent, r.evStderrPercent);
    std::printf("Hands per second:  %.0f\n", r.seconds > 0 ? static_cast<double>(r.hands) / r.seconds : 0.0);
    std::printf("\n%-8s %14s %16s %14s %9s\n", "Count", "Hands", "Wagered", "Won", "Percent");
    for (int b = 0; b < kelvane::kCountBuckets; ++b) {
        const auto& bucket = r.buckets[b];
        std::printf("%-8s %14lld %16lld %14lld %9s\n", kelvane::CountBucketLabel(b),
                    static_cast<long long>(bucket.hands), static_cast<long long>(bucket.wagered),
                    static_cast<long long>(bucket.won), Percent(bucket.won, bucket.wagered).c_str());
    }
}

void PrintJson(const kelvane::SimulationResult& r, uint64_t seed, int threads)
{
    nlohmann::json buckets = nlohmann::json::array();
    for (int b = 0; b < kelvane::kCountBuckets; ++b) {
        buckets.push_back({{"label", kelvane::CountBucketLabel(b)},
                           {"hands", r.buckets[b].hands},
                           {"wagered", r.buckets[b].wagered},
                           {"won", r.buckets[b].won}});
    }
    const nlohmann::json out = {
        {"rounds", r.rounds},
        {"hands", r.hands},
        {"initial_bets", r.initialBets},
        {"wagered", r.wagered},
        {"won", r.won},
        {"ev_pct", r.evPercent},
        {"ev_stderr_pct", r.evStderrPercent},
        {"hands_per_second", r.seconds > 0 ? static_cast<double>(r.hands) / r.seconds : 0.0},
        {"seconds", r.seconds},
        {"seed", seed},
        {"threads", threads},
        {"buckets", buckets},
    };
    std::cout << out.dump() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Plays blackjack rounds of computer seats and reports what the strategy earns."};
    int64_t rounds = 1'000'000;
    std::optional<uint64_t> seed;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string settingsPath;
    std::string strategyPath;
    std::string seats;
    bool json = false;
    app.add_option("--rounds", rounds, "rounds to play")->check(CLI::Range(int64_t{1}, int64_t{1} << 50));
    app.add_option("--seed", seed, "random seed; the same seed and thread count give the same result");
    app.add_option("--threads", threads, "threads, each with its own shoe (default: all cores)")
        ->check(CLI::Range(1, 256));
    app.add_option("--settings", settingsPath, "settings file (default: the shipped bj.rul)");
    app.add_option("--strategy", strategyPath,
                   "strategy file (default: the one the settings name, beside the settings file)");
    app.add_option("--seats", seats, "one letter per position 1..3: F flat, C count, - empty (e.g. F--)");
    app.add_flag("--json", json, "print one JSON object and nothing else");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    kelvane::SimulationConfig config;
    config.settings = kelvane::DefaultSettings();
    config.strategy = kelvane::DefaultStrategy();
    if (!settingsPath.empty()) {
        if (auto error = ReadSettings(settingsPath, config.settings)) {
            return Fail(error->Text());
        }
    }
    if (!strategyPath.empty()) {
        if (auto error = ReadStrategy(strategyPath, config.strategy)) {
            return Fail(error->Text());
        }
    } else if (!settingsPath.empty()) {
        const auto folder = std::filesystem::path(settingsPath).parent_path();
        const auto path = kelvane::PathInFolder(folder.empty() ? "." : folder, config.settings.strategyFileName);
        if (!path) {
            return Fail("the settings name an unsafe strategy file: \"" + config.settings.strategyFileName + "\"");
        }
        if (auto error = ReadStrategy(*path, config.strategy)) {
            return Fail(error->Text());
        }
    }
    if (!seats.empty() && !ApplySeats(seats, config.settings)) {
        return Fail("--seats takes three letters from F, C and -, for example F--");
    }
    if (config.settings.decks < 1 || config.settings.decks > 8) {
        return Fail("the settings ask for " + std::to_string(config.settings.decks) + " decks; 1 to 8 are possible");
    }

    config.rounds = rounds;
    config.threads = threads;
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
    const kelvane::SimulationResult result = kelvane::RunSimulation(config);
    if (progressShown) {
        std::fprintf(stderr, "\r%lld of %lld rounds (100%%)\n", static_cast<long long>(rounds),
                     static_cast<long long>(rounds));
    }
    if (json) {
        PrintJson(result, config.seed, threads);
    } else {
        PrintText(result, config.seed, threads);
    }
    return 0;
}
