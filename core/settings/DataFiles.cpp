#include "settings/DataFiles.h"

#include <set>
#include <utility>

#include "files/AtomicFile.h"
#include "files/LineRecordReader.h"
#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"
#include "settings/TrainerOptionsFile.h"
#include "strategy/DeviationsFile.h"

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
    const SettingsLoad load = LoadSettings(folder_, settings, tables);
    const std::set<std::string> unreadable(load.unreadable.begin(), load.unreadable.end());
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
        if (unreadable.count(problem.file) != 0) {
            text += KeptNote(problem.file);
        }
        messages.push_back(std::move(text));
    }

    const std::filesystem::path optionsPath = folder_ / std::string(kTrainerOptionsFileName);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(optionsPath, ec))) {
        if (auto error = LoadTrainerOptionsFile(folder_, options)) {
            messages.push_back(error->Text() + ". The trainer's built-in options are used." +
                               KeptNote(std::string(kTrainerOptionsFileName)));
        }
    }
    return messages;
}

std::vector<std::string> DataFiles::LoadDeviations(const std::string& strategyFileName, Deviations& deviations) const
{
    const DeviationsLoad load = LoadDeviationsFile(folder_, strategyFileName, deviations);
    if (!load.error) {
        return {};
    }
    return {load.error->Text() + ". The play table of " + strategyFileName + " is used alone, without deviations." +
            KeptNote(DeviationsFileName(strategyFileName))};
}

DataFilesSave SaveDataFiles(const std::filesystem::path& folder, const Settings& settings,
                            const StrategyTables& tables, const TrainerOptions& options,
                            const Deviations* deviations)
{
    DataFilesSave result;
    if (folder.empty()) {
        result.error = "There is no data folder to write to; nothing was saved.";
        return result;
    }
    if (!IsFolderWritable(folder)) {
        result.error = "The data folder " + folder.string() + " is read-only; nothing was saved.";
        return result;
    }
    std::vector<PendingWrite> writes = SettingsWrites(folder, settings, tables);
    if (writes.empty()) {
        result.error = "The strategy file name " + ShownInMessage(settings.strategyFileName) +
                       " is not a plain file name; nothing was saved.";
        return result;
    }
    writes.push_back(PendingWrite{folder / std::string(kTrainerOptionsFileName), FormatTrainerOptions(options),
                                  &ReadsAsTrainerOptions});
    if (deviations != nullptr) {
        if (auto write = DeviationsWrite(folder, settings.strategyFileName, *deviations)) {
            writes.push_back(std::move(*write));
        }
    }
    const WriteOutcome outcome = WriteFilesTogether(writes);
    result.notes = outcome.Notes();
    if (outcome.error) {
        result.error = outcome.error->Text();
    }
    return result;
}

DataFiles::SaveResult DataFiles::Save(const Settings& settings, const StrategyTables& tables,
                                      const TrainerOptions& options) const
{
    return SaveDataFiles(folder_, settings, tables, options);
}

} // namespace kelvane
