#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/AtomicFile.h"
#include "files/FileError.h"
#include "state/Deviations.h"

namespace kelvane {

// The first line of a deviations file, without its quotes.
inline constexpr std::string_view kDeviationsHeader = "================= count deviations =================";

// The deviations file of a strategy file: the same name with the extension
// ".dev" ("basic.stg" -> "basic.dev").
std::string DeviationsFileName(std::string_view strategyFileName);

// Reads a deviations file: the header line, then one record a line, in any
// order and each at most as often as said:
//   "insurance",3                               the insurance index (once)
//   "surrender","hard",16,10                    a hand basic strategy surrenders
//   "play","hard",16,10,"at or above",0,"S"     an index play
//   "count","Wong Halves",2                      the count system and its scale (once)
//   "ladder","true count"                       what the bet ladder's rows count (once;
//                                               "running count" when there is none)
// A hand is "hard" 5..20, "soft" 13..20 or "pair" 2..11 (the pair's card),
// an up card 2..11 (11 the Ace), a direction "at or above" or "below", an
// index a whole number from -999 to 999 and an action "H", "S", "D", "R" or,
// for a pair, "P". A count system's name is 1 to 40 characters without
// quotes, its scale 1 to 100. Empty lines are skipped. On failure deviations is left
// untouched and the error names the file and the line.
std::optional<FileError> ParseDeviations(std::string_view text, std::string_view fileName, Deviations& deviations);

// True when text is a deviations file ParseDeviations takes.
bool ReadsAsDeviations(std::string_view text);

// The header, the count system (when it has a name), the ladder's count (when
// it is the true count), the insurance index, the surrender entries and the
// index plays in their order, one a line, each line ending in CR LF.
std::string FormatDeviations(const Deviations& deviations);

// The published Hi-Lo index plays built into the program: the shipped
// "basic.dev" (dealer stands on soft 17) or "basic-h17.dev" (hits).
Deviations DefaultDeviations(bool dealerHitsSoft17);

// What reading a strategy's deviations file gave.
struct DeviationsLoad {
    bool present = false;           // the file is there (read or not)
    std::optional<FileError> error; // it is there and could not be read
};

// Reads folder/DeviationsFileName(strategyFileName) into deviations. A
// strategy without the file leaves deviations as they are and is no error.
DeviationsLoad LoadDeviationsFile(const std::filesystem::path& folder, std::string_view strategyFileName,
                                  Deviations& deviations);

// The write of a save: the deviations file beside the strategy file.
std::optional<PendingWrite> DeviationsWrite(const std::filesystem::path& folder, std::string_view strategyFileName,
                                            const Deviations& deviations);

// Writes the file atomically; an unreadable file in the way is kept as
// "<name>.broken" first.
std::optional<FileError> SaveDeviationsFile(const std::filesystem::path& folder, std::string_view strategyFileName,
                                            const Deviations& deviations);

} // namespace kelvane
