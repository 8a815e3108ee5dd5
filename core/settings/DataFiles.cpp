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

// The sentence about an unreadable file, and that a copy is kept of it.
Text WithKeptNote(Text sentence, const std::string& name)
{
    return {Message::LoadedFileKept, {std::move(sentence), name}};
}

} // namespace

DataFiles::DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::vector<Text> DataFiles::Load(Settings& settings, StrategyTables& tables, TrainerOptions& options)
{
    std::vector<Text> messages;
    const SettingsLoad load = LoadSettings(folder_, settings, tables);
    const std::set<std::string> unreadable(load.unreadable.begin(), load.unreadable.end());
    for (const FileError& problem : load.problems) {
        Text text;
        if (problem.file == kSettingsFileName) {
            text = load.strategyRead ? Text(Message::LoadedBuiltInSettingsWithStrategy,
                                            {problem.Described(), settings.strategyFileName})
                                     : Text(Message::LoadedBuiltInSettings, {problem.Described()});
        } else {
            text = load.settingsRead ? Text(Message::LoadedSettingsBuiltInStrategy,
                                            {problem.Described(), std::string(kSettingsFileName)})
                                     : Text(Message::LoadedBuiltInStrategy, {problem.Described()});
        }
        if (unreadable.count(problem.file) != 0) {
            text = WithKeptNote(std::move(text), problem.file);
        }
        messages.push_back(std::move(text));
    }

    const std::filesystem::path optionsPath = folder_ / std::string(kTrainerOptionsFileName);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(optionsPath, ec))) {
        if (auto error = LoadTrainerOptionsFile(folder_, options)) {
            messages.push_back(WithKeptNote(Text(Message::LoadedBuiltInOptions, {error->Described()}),
                                            std::string(kTrainerOptionsFileName)));
        }
    }
    return messages;
}

std::vector<Text> DataFiles::LoadDeviations(const std::string& strategyFileName, Deviations& deviations) const
{
    const DeviationsLoad load = LoadDeviationsFile(folder_, strategyFileName, deviations);
    if (!load.error) {
        return {};
    }
    return {WithKeptNote(Text(Message::LoadedDeviationsTableAlone, {load.error->Described(), strategyFileName}),
                         DeviationsFileName(strategyFileName))};
}

DataFilesSave SaveDataFiles(const std::filesystem::path& folder, const Settings& settings,
                            const StrategyTables& tables, const TrainerOptions& options,
                            const Deviations* deviations)
{
    DataFilesSave result;
    if (folder.empty()) {
        result.error = Text(Message::SaveNoDataFolder);
        return result;
    }
    if (!IsFolderWritable(folder)) {
        result.error = Text(Message::SaveFolderReadOnly, {folder.string()});
        return result;
    }
    std::vector<PendingWrite> writes = SettingsWrites(folder, settings, tables);
    if (writes.empty()) {
        result.error = Text(Message::SaveNotPlainStrategyName, {ShownInMessage(settings.strategyFileName)});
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
        result.error = outcome.error->Described();
    }
    return result;
}

DataFiles::SaveResult DataFiles::Save(const Settings& settings, const StrategyTables& tables,
                                      const TrainerOptions& options) const
{
    return SaveDataFiles(folder_, settings, tables, options);
}

} // namespace kelvane
