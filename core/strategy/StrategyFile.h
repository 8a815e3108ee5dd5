#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileError.h"
#include "state/StrategyTables.h"

namespace kelvane {

// The three header lines of a strategy file, without their quotes.
inline constexpr std::string_view kCountHeader =
    "=================count strategy values =================";
inline constexpr std::string_view kPlayingHeader =
    "=================playing strategy values ===================";
inline constexpr std::string_view kBettingHeader =
    "================== betting strategy values =================";

// Reads a 59-line strategy file: a header value, the initial running count,
// the count values for 2..11, a header line, play-table rows 5..39 of ten
// cells each, a header line, and ten ladder rows of threshold and units.
// Values may be spread over lines freely, except that the second and third
// headers must each be a line of their own. A cell must be "H", "S", "D" or
// "P", the letters the editor writes; ladder units must be at least 1. Rows 2..4
// are set to "H". On failure tables is left untouched.
std::optional<FileError> ParseStrategy(std::string_view text, std::string_view fileName,
                                       StrategyTables& tables);

// True when text is a strategy file ParseStrategy takes.
bool ReadsAsStrategy(std::string_view text);

// The 59 lines of the strategy file, each ending in CR LF.
std::string FormatStrategy(const StrategyTables& tables);

// The tables built into the program (the shipped "basic.stg").
StrategyTables DefaultStrategy();

// folder/fileName; fileName must be a plain file name.
std::optional<FileError> LoadStrategyFile(const std::filesystem::path& folder,
                                          std::string_view fileName, StrategyTables& tables);
std::optional<FileError> SaveStrategyFile(const std::filesystem::path& folder,
                                          std::string_view fileName, const StrategyTables& tables);

} // namespace kelvane
