#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/AtomicFile.h"
#include "files/FileError.h"
#include "text/Messages.h"

namespace kelvane {

inline constexpr std::string_view kDrillRecordsFileName = "drills.txt";

// What the counting drill keeps between runs: the best time for each deck
// count and how many of the asked counts were right.
struct DrillRecords {
    std::array<int64_t, 9> bestMs{}; // by deck count 1..8; 0 = none yet
    int64_t countsAsked = 0;
    int64_t countsRight = 0;

    // A shoe of `decks` finished in `ms`; answers true when it beats the best.
    bool RecordTime(int decks, int64_t ms);
    void RecordAnswer(bool right);

    bool operator==(const DrillRecords&) const = default;
};

// A title line, the asked and right counts, and the eight best times in
// seconds (0 for none), each line ending in CR LF.
std::string FormatDrillRecords(const DrillRecords& records);
// On failure records are left untouched.
std::optional<FileError> ParseDrillRecords(std::string_view text, DrillRecords& records);
// True when text is a records file ParseDrillRecords takes.
bool ReadsAsDrillRecords(std::string_view text);
// folder/"drills.txt"; a missing file is no error and leaves records as they are.
std::optional<FileError> LoadDrillRecords(const std::filesystem::path& folder, DrillRecords& records);
// Written atomically: a failed write leaves the old file whole, and a file
// there that does not read is kept as "drills.txt.broken" first.
WriteOutcome SaveDrillRecords(const std::filesystem::path& folder, const DrillRecords& records);

// "Best: 01:23:45" for that deck count (or "Best: none") and
// "Counts right: 3 of 4 (75%)".
Text BestTimeText(const DrillRecords& records, int decks);
Text CountsRightText(const DrillRecords& records);

} // namespace kelvane
