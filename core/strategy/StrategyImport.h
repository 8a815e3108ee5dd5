#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/AtomicFile.h"
#include "files/FileError.h"
#include "state/StrategyTables.h"

namespace kelvane {

// A strategy file chosen anywhere, on its way into the data folder: the
// settings file only ever names a file there, so a file from another folder
// is copied in under its own name.
struct StrategyImport {
    std::string fileName;       // its bare name, the same in the data folder
    std::string bytes;          // the file as read
    StrategyTables tables;      // what it holds
    bool copyNeeded = false;    // the data folder does not hold these bytes under that name
    bool replacesOther = false; // ...and does hold a different file of that name
};

// Reads and checks the chosen file and finds what bringing it into folder
// takes. Nothing is written. A name that cannot be kept in the data folder,
// an unreadable or malformed file give an error naming the file (and the
// line); import is then left untouched.
std::optional<FileError> ReadStrategyImport(const std::filesystem::path& chosen, const std::filesystem::path& folder,
                                            StrategyImport& import);

// Copies the file into folder when that is needed (atomically, replacing a
// file of the same name, which is kept aside first when it does not read).
// On failure nothing in folder has changed.
WriteOutcome CompleteStrategyImport(const StrategyImport& import, const std::filesystem::path& folder);

} // namespace kelvane
