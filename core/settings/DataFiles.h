#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/Settings.h"
#include "settings/TrainerOptions.h"
#include "strategy/StrategyTables.h"

namespace kelvane {

// The files the table reads at start-up and writes when the user saves:
// "bj.rul", the strategy file it names and the trainer's options file, all
// in one data folder. It remembers which of them were there but could not be
// read, so that the first save over such a file keeps a copy of it.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path folder);

    // Reads each file on its own; what cannot be read keeps the values it
    // was given (the built-in ones). Returns one message per problem, each
    // naming the file, the line and what is used instead; empty when all
    // was read.
    std::vector<std::string> Load(Settings& settings, StrategyTables& tables, TrainerOptions& options);

    struct SaveResult {
        std::optional<std::string> error; // not everything was saved: what holds what
        std::vector<std::string> notes;   // copies kept of files that could not be read
    };

    // Writes the three files together: every temporary file first, then the
    // renames. Refused with a message when the folder is read-only.
    SaveResult Save(const Settings& settings, const StrategyTables& tables, const TrainerOptions& options);

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    // Bare names of files that were there and could not be read, and have
    // not been copied aside yet.
    std::set<std::string> unreadable_;
};

} // namespace kelvane
