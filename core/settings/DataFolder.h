#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileError.h"
#include "files/SafePath.h"

namespace kelvane {

// The folder from which the program reads "bj.rul", the strategy files (with
// their deviations files) and
// "borderline.dck", and to which it writes them.
struct DataFolder {
    std::filesystem::path path; // empty when no folder could be found or made
    bool portable = false;      // beside the executable rather than per user
    bool readOnly = false;      // the files are read, but nothing can be saved there
    // Problems met while choosing or seeding the folder; the program can still
    // run from the built-in defaults.
    std::vector<FileError> problems;
};



// The file that marks a portable copy: a file of this name (any contents)
// beside the executable or in the "data" folder beside it.
inline constexpr std::string_view kPortableMarker = "portable";

// True when executableFolder holds a portable copy (see kPortableMarker).
bool IsPortableCopy(const std::filesystem::path& executableFolder);

// What a portable copy sets in its environment before its libraries start,
// so that what they keep per user (the window's place in Qt's settings, font
// and shader caches, the sound server's cookie) stays in its "data" folder:
// XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_STATE_HOME, each a folder inside
// it. Empty for a copy that is not portable.
std::vector<std::pair<std::string, std::filesystem::path>>
PortableUserFolders(const std::filesystem::path& executableFolder);

// The folder the running program lies in, as the file system names it: read
// from /proc/self/exe, so that a folder name that is not valid UTF-8 keeps
// its bytes. fallback when that cannot be read.
std::filesystem::path RunningProgramFolder(const std::filesystem::path& fallback);


// Chooses the data folder. A portable copy keeps its files in the "data"
// folder beside the executable. Otherwise the per-user folder:
// xdgDataHome/kelvane-blackjack when xdgDataHome is an absolute path, else
// home/.local/share/kelvane-blackjack. A program run from a build tree uses
// the per-user folder too, so that a clean build never deletes the user's
// files. The chosen folder is created if needed and every shipped file it
// lacks is written from the built-in defaults; existing files are never
// replaced. A folder that cannot be written is still used for reading
// (readOnly) and not seeded.
DataFolder LocateDataFolder(const std::filesystem::path& executableFolder,
                            std::string_view xdgDataHome, std::string_view home);

// The same, with XDG_DATA_HOME and HOME taken from the environment.
DataFolder LocateDataFolder(const std::filesystem::path& executableFolder);

// Writes the built-in "bj.rul", "basic.stg", "basic.dev" and "borderline.dck" into folder
// where they are missing. Returns the problems met.
std::vector<FileError> SeedDefaultFiles(const std::filesystem::path& folder);

} // namespace kelvane
