#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileError.h"
#include "state/TrainerOptions.h"

namespace kelvane {

inline constexpr std::string_view kTrainerOptionsFileName = "trainer.ini";

// Reads the trainer's options file: one "key=value" a line, lines ending in
// CR LF or LF, blanks around keys and values dropped, empty lines and lines
// starting with '#', ';' or '[' skipped. Keys this version does not know are
// ignored, so that a file written by a newer version still reads. A switch
// takes 0 or 1; the true count's resolution takes "full" or "half", its
// rounding "floor", "truncate" or "nearest"; surrender "none", "late" or
// "early"; blackjackPays "3:2" or "6:5". On failure options is left untouched and the error names the
// file and the line.
std::optional<FileError> ParseTrainerOptions(std::string_view text, std::string_view fileName,
                                             TrainerOptions& options);

// True when text is an options file ParseTrainerOptions takes.
bool ReadsAsTrainerOptions(std::string_view text);

// Every option as "key=value", one a line, each ending in CR LF.
std::string FormatTrainerOptions(const TrainerOptions& options);

// folder/"trainer.ini".
std::optional<FileError> LoadTrainerOptionsFile(const std::filesystem::path& folder, TrainerOptions& options);

} // namespace kelvane
