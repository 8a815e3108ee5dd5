#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/Deviations.h"
#include "state/Settings.h"
#include "state/StrategyTables.h"
#include "state/TrainerOptions.h"
#include "text/Messages.h"

namespace kelvane {

// What a save of the data files gave.
struct DataFilesSave {
    std::optional<Text> error; // not everything was saved: what holds what
    std::vector<Text> notes;   // copies kept of files that could not be read
};

// Writes "bj.rul", the strategy file settings name and the trainer's options
// file into folder together: every temporary file first, then the renames;
// a file in the way that does not read is kept aside first (AtomicFile.h).
// Refused with a message when the folder is read-only. Every save of the
// settings goes through here: the exit question's and the strategy editor's.
// With deviations, the strategy's deviations file is written with them.
DataFilesSave SaveDataFiles(const std::filesystem::path& folder, const Settings& settings,
                            const StrategyTables& tables, const TrainerOptions& options,
                            const Deviations* deviations = nullptr);

// The files the table reads at start-up and writes when the user saves:
// "bj.rul", the strategy file it names and the trainer's options file, all
// in one data folder.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path folder);

    // Reads each file on its own; what cannot be read keeps the values it
    // was given (the built-in ones). Returns one message per problem, each
    // naming the file, the line and what is used instead; empty when all
    // was read.
    std::vector<Text> Load(Settings& settings, StrategyTables& tables, TrainerOptions& options);

    // The deviations file of the strategy file named (beside it, ".dev"):
    // read whole or not at all. A strategy without one plays its play table
    // alone and is no problem; a file that does not read leaves deviations
    // as they were and gives one message naming the file and the line.
    std::vector<Text> LoadDeviations(const std::string& strategyFileName, Deviations& deviations) const;

    using SaveResult = DataFilesSave;

    // SaveDataFiles into this folder.
    [[nodiscard]] SaveResult Save(const Settings& settings, const StrategyTables& tables,
                                  const TrainerOptions& options) const;

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace kelvane
