#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/AtomicFile.h"
#include "files/FileError.h"
#include "state/Settings.h"
#include "state/StrategyTables.h"

namespace kelvane {

inline constexpr std::string_view kSettingsFileName = "bj.rul";

// A penetration as the settings keep it: a whole number from 50 to 95
// followed by "%", such as "75%".
bool IsValidPenetration(std::string_view text);

// Reads the 20-line settings file. The values are read one by one, so their
// spread over lines does not matter as long as their order is kept. Besides
// malformed values, what the settings dialogs refuse is refused (with the
// same limits, SettingsValidation.h): decks outside 1 to 8, a penetration
// other than "50%" to "95%", doubling and splitting rules other than exactly
// one of each group, a starting bankroll outside $1 to $1000000000, a bet
// unit outside $1 to $32767 and a delay outside 0 to 100 tenths. On
// success the result is assigned to settings; on failure settings is left
// untouched and the error names the file and the line.
std::optional<FileError> ParseSettings(std::string_view text, std::string_view fileName,
                                       Settings& settings);

// True when text is a settings file ParseSettings takes.
bool ReadsAsSettings(std::string_view text);

// The 20 lines of the settings file, each ending in CR LF.
std::string FormatSettings(const Settings& settings);

// The settings built into the program (the shipped "bj.rul").
Settings DefaultSettings();

// folder/"bj.rul" alone.
std::optional<FileError> LoadSettingsFile(const std::filesystem::path& folder, Settings& settings);
std::optional<FileError> SaveSettingsFile(const std::filesystem::path& folder,
                                          const Settings& settings);

// What reading "bj.rul" and its strategy file gave.
struct SettingsLoad {
    bool settingsRead = false; // settings hold the file's values
    bool strategyRead = false; // tables hold the strategy file's values
    std::vector<FileError> problems;
    // Bare names of the files that are there but could not be read.
    std::vector<std::string> unreadable;
};

// "bj.rul", and then the strategy file named by the settings in use: the
// file's when it reads, else those settings was called with (the built-in
// ones, say). Each file is taken or left on its own: a broken strategy file
// does not discard good settings. What is not read is left untouched.
SettingsLoad LoadSettings(const std::filesystem::path& folder, Settings& settings, StrategyTables& tables);

// The two files of a save, the strategy file first and "bj.rul" last; empty
// when the settings name no plain strategy file name.
std::vector<PendingWrite> SettingsWrites(const std::filesystem::path& folder, const Settings& settings,
                                         const StrategyTables& tables);

// Writes "bj.rul" and the strategy file named by settings.strategyFileName
// together: both temporary files first, then both renames.
std::optional<FileError> SaveSettings(const std::filesystem::path& folder, const Settings& settings,
                                      const StrategyTables& tables);

} // namespace kelvane
