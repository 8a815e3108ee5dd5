#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/FileError.h"

namespace kelvane {

// The folder from which the program reads "bj.rul", the strategy files and
// "borderline.dck", and to which it writes them.
struct DataFolder {
    std::filesystem::path path; // empty when no folder could be found or made
    bool portable = false;      // beside the executable rather than per user
    // Problems met while choosing or seeding the folder; the program can still
    // run from the built-in defaults.
    std::vector<FileError> problems;
};

// True for a bare file name: not empty, no '/', '\\', '"' (which the files
// cannot store), NUL or other control character, not "." and no ".." anywhere.
bool IsSafeFileName(std::string_view name);

// folder / name, or nothing when name is not a safe file name.
std::optional<std::filesystem::path> PathInFolder(const std::filesystem::path& folder,
                                                  std::string_view name);

// Chooses the data folder. A folder beside the executable wins when it is
// writable and holds "bj.rul" (checked: the executable's folder, its "data"
// subfolder, and "../data" as in a build tree), or when a writable "data"
// subfolder exists beside the executable (a portable copy not yet filled).
// Otherwise the per-user folder: xdgDataHome/kelvane-blackjack when
// xdgDataHome is an absolute path, else home/.local/share/kelvane-blackjack.
// The chosen folder is created if needed and every shipped file it lacks is
// written from the built-in defaults; existing files are never replaced.
DataFolder LocateDataFolder(const std::filesystem::path& executableFolder,
                            std::string_view xdgDataHome, std::string_view home);

// The same, with XDG_DATA_HOME and HOME taken from the environment.
DataFolder LocateDataFolder(const std::filesystem::path& executableFolder);

// Writes the built-in "bj.rul", "basic.stg" and "borderline.dck" into folder
// where they are missing. Returns the problems met.
std::vector<FileError> SeedDefaultFiles(const std::filesystem::path& folder);

} // namespace kelvane
