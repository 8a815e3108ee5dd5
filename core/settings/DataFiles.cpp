#include "settings/DataFiles.h"

#include <utility>

#include "settings/AtomicFile.h"
#include "settings/DataFolder.h"
#include "settings/LineRecordReader.h"
#include "settings/SettingsFile.h"
#include "settings/TrainerOptionsFile.h"

namespace kelvane {

namespace {

std::string KeptNote(const std::string& name)
{
    return " It is left as it is; before a save replaces it, a copy is kept as " + name + ".broken.";
}

} // namespace

DataFiles::DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::vector<std::string> DataFiles::Load(Settings& settings, StrategyTables& tables, TrainerOptions& options)
{
    std::vector<std::string> messages;
    unreadable_.clear();
    const SettingsLoad load = LoadSettings(folder_, settings, tables);
    unreadable_.insert(load.unreadable.begin(), load.unreadable.end());
    for (const FileError& problem : load.problems) {
        std::string text = problem.Text();
        if (problem.file == kSettingsFileName) {
            text += load.strategyRead ? ". The built-in settings are used, with the strategy file " +
                                            settings.strategyFileName + "."
                                      : ". The built-in settings are used.";
        } else {
            text += load.settingsRead ? ". The settings in " + std::string(kSettingsFileName) +
                                            " are used, with the built-in strategy."
                                      : ". The built-in strategy is used.";
        }
        if (unreadable_.count(problem.file) != 0) {
            text += KeptNote(problem.file);
        }
        messages.push_back(std::move(text));
    }

    const std::filesystem::path optionsPath = folder_ / std::string(kTrainerOptionsFileName);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(optionsPath, ec))) {
        if (auto error = LoadTrainerOptionsFile(folder_, options)) {
            unreadable_.insert(std::string(kTrainerOptionsFileName));
            messages.push_back(error->Text() + ". The trainer's built-in options are used." +
                               KeptNote(std::string(kTrainerOptionsFileName)));
        }
    }
    return messages;
}

DataFiles::SaveResult DataFiles::Save(const Settings& settings, const StrategyTables& tables,
                                      const TrainerOptions& options)
{
    SaveResult result;
    if (folder_.empty()) {
        result.error = "There is no data folder to write to; nothing was saved.";
        return result;
    }
    if (!IsFolderWritable(folder_)) {
        result.error = "The data folder " + folder_.string() + " is read-only; nothing was saved.";
        return result;
    }
    std::vector<PendingWrite> writes = SettingsWrites(folder_, settings, tables);
    if (writes.empty()) {
        result.error = "The strategy file name " + ShownInMessage(settings.strategyFileName) +
                       " is not a plain file name; nothing was saved.";
        return result;
    }
    writes.push_back(PendingWrite{folder_ / std::string(kTrainerOptionsFileName), FormatTrainerOptions(options), false});
    for (PendingWrite& write : writes) {
        write.keepCopy = unreadable_.count(write.path.filename().string()) != 0;
    }
    const WriteOutcome outcome = WriteFilesTogether(writes);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!outcome.copies[i].empty()) {
            const std::string name = writes[i].path.filename().string();
            unreadable_.erase(name);
            result.notes.push_back(name + " could not be read when the program started; it was kept as " +
                                   outcome.copies[i].filename().string() + " before it was replaced.");
        }
    }
    if (outcome.error) {
        result.error = outcome.error->Text();
    } else {
        // Replaced files no longer hold what could not be read.
        for (const PendingWrite& write : writes) {
            unreadable_.erase(write.path.filename().string());
        }
    }
    return result;
}

} // namespace kelvane
