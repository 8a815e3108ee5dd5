#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/FileError.h"

namespace kelvane {

// The temporary file a write of path goes through: "<name>.tmp" in the same
// folder, so that the final rename stays within one file system.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// The file a write of path replaces: path itself, or, when path is a
// symbolic link, the file the link leads to (so that the link stays a link).
std::filesystem::path WriteTargetOf(const std::filesystem::path& path);

// One file of a save.
struct PendingWrite {
    std::filesystem::path path;
    std::string bytes;
    // The file there could not be read: keep it beside itself as
    // "<name>.broken" before it is replaced.
    bool keepCopy = false;
};

struct WriteOutcome {
    // Set when not every file was replaced; the message says which file
    // holds what.
    std::optional<FileError> error;
    // Copies kept of unreadable files, "<name>.broken" (full paths), in the
    // order of the writes they belong to; empty entries for the others.
    std::vector<std::filesystem::path> copies;
};

// Replaces every file of writes so that each is either its old or its whole
// new contents: all temporary files are written and flushed first, and only
// when every one of them is written are they renamed over the old files, in
// order. A failure before the renames replaces nothing. rename is the call
// that moves a temporary file into place (a parameter only for the tests).
WriteOutcome WriteFilesTogether(const std::vector<PendingWrite>& writes,
                                int (*rename)(const char*, const char*) = &std::rename);

// One file the same way: either the old file or the whole new one.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes);

} // namespace kelvane
