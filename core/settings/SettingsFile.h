#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/FileError.h"
#include "settings/Settings.h"
#include "strategy/StrategyTables.h"

namespace kelvane {

inline constexpr std::string_view kSettingsFileName = "bj.rul";

// Reads the 20-line settings file. The values are read one by one, so their
// spread over lines does not matter as long as their order is kept. On
// success the result is assigned to settings; on failure settings is left
// untouched and the error names the file and the line.
std::optional<FileError> ParseSettings(std::string_view text, std::string_view fileName,
                                       Settings& settings);

// The 20 lines of the settings file, each ending in CR LF.
std::string FormatSettings(const Settings& settings);

// The settings built into the program (the shipped "bj.rul").
Settings DefaultSettings();

// folder/"bj.rul" alone.
std::optional<FileError> LoadSettingsFile(const std::filesystem::path& folder, Settings& settings);
std::optional<FileError> SaveSettingsFile(const std::filesystem::path& folder,
                                          const Settings& settings);

// "bj.rul" and then the strategy file it names. Both are assigned only when
// both read without error, so the settings never name a strategy file other
// than the one the tables came from.
std::optional<FileError> LoadSettings(const std::filesystem::path& folder, Settings& settings,
                                      StrategyTables& tables);

// Writes "bj.rul" and then the strategy file named by
// settings.strategyFileName, each atomically. Stops at the first failure.
std::optional<FileError> SaveSettings(const std::filesystem::path& folder,
                                      const Settings& settings, const StrategyTables& tables);

} // namespace kelvane
