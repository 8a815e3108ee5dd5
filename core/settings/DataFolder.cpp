#include "settings/DataFolder.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include <unistd.h>

#include "EmbeddedDefaults.h"
#include "drills/DrillDeck.h"
#include "files/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {

namespace {

constexpr std::string_view kUserFolderName = "kelvane-blackjack";

struct ShippedFile {
    std::string_view name;
    std::string_view bytes;
    ReadsBack reads;
};

constexpr std::array<ShippedFile, 6> kShippedFiles{{
    {"bj.rul", embedded::kEmbedded_bj_rul, &ReadsAsSettings},
    {"basic.stg", embedded::kEmbedded_basic_stg, &ReadsAsStrategy},
    {"basic.dev", embedded::kEmbedded_basic_dev, &ReadsAsDeviations},
    {"hilo-true.stg", embedded::kEmbedded_hilo_true_stg, &ReadsAsStrategy},
    {"hilo-true.dev", embedded::kEmbedded_hilo_true_dev, &ReadsAsDeviations},
    {"borderline.dck", embedded::kEmbedded_borderline_dck, &ReadsAsDrillDeck},
}};

bool IsMarker(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

DataFolder Prepare(std::filesystem::path folder, bool portable)
{
    DataFolder result;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::error_code isFolder;
    if (!std::filesystem::is_directory(folder, isFolder)) {
        result.problems.push_back(FileError{folder.string(), 0,
                                            ec ? Text(Message::FolderCannotBeCreatedWhy, {ec.message()})
                                               : Text(Message::FolderCannotBeCreated)});
        return result;
    }
    result.path = std::move(folder);
    result.portable = portable;
    if (!IsFolderWritable(result.path)) {
        // The files there are still read; only saving is refused.
        result.readOnly = true;
        return result;
    }
    result.problems = SeedDefaultFiles(result.path);
    return result;
}

} // namespace

bool IsPortableCopy(const std::filesystem::path& executableFolder)
{
    return IsMarker(executableFolder / kPortableMarker) || IsMarker(executableFolder / "data" / kPortableMarker);
}

std::vector<std::pair<std::string, std::filesystem::path>>
PortableUserFolders(const std::filesystem::path& executableFolder)
{
    if (executableFolder.empty() || !IsPortableCopy(executableFolder)) {
        return {};
    }
    const std::filesystem::path data = executableFolder / "data";
    return {{"XDG_CONFIG_HOME", data / "config"},
            {"XDG_CACHE_HOME", data / "cache"},
            {"XDG_STATE_HOME", data / "state"}};
}

std::filesystem::path RunningProgramFolder(const std::filesystem::path& fallback)
{
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !program.is_absolute()) {
        return fallback;
    }
    return program.parent_path();
}

std::vector<FileError> SeedDefaultFiles(const std::filesystem::path& folder)
{
    std::vector<FileError> problems;
    for (const ShippedFile& file : kShippedFiles) {
        const std::filesystem::path target = folder / std::string(file.name);
        // Anything under the name counts, a link that leads nowhere too: it
        // is the user's, replaced only by a save (which keeps it aside).
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(target, ec);
        if (std::filesystem::exists(status) || (ec && ec != std::errc::no_such_file_or_directory)) {
            continue;
        }
        if (auto error = WriteFileAtomically(target, file.bytes, file.reads).error) {
            problems.push_back(std::move(*error));
        }
    }
    return problems;
}

DataFolder LocateDataFolder(const std::filesystem::path& executableFolder,
                            std::string_view xdgDataHome, std::string_view home)
{
    if (!executableFolder.empty() && IsPortableCopy(executableFolder)) {
        return Prepare(executableFolder / "data", true);
    }

    std::filesystem::path userFolder;
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute()) {
        userFolder = std::filesystem::path(xdgDataHome) / kUserFolderName;
    } else if (!home.empty() && std::filesystem::path(home).is_absolute()) {
        userFolder = std::filesystem::path(home) / ".local" / "share" / kUserFolderName;
    } else {
        DataFolder result;
        result.problems.push_back(
            FileError{std::string(kUserFolderName), 0,
                      Message::NoUserFolder});
        return result;
    }
    return Prepare(userFolder, false);
}

DataFolder LocateDataFolder(const std::filesystem::path& executableFolder)
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return LocateDataFolder(executableFolder, xdg != nullptr ? xdg : "",
                            home != nullptr ? home : "");
}

} // namespace kelvane
