#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileError.h"

namespace kelvane {

// The temporary file a write of path goes through: "<name>.tmp" in the same
// folder, so that the final rename stays within one file system.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// The file a write of path replaces: path itself, or, when path is a
// symbolic link to an existing file, the file the link leads to (so that the
// link stays a link). A link that leads nowhere is replaced itself: a save
// never creates a file outside the folder it writes to.
std::filesystem::path WriteTargetOf(const std::filesystem::path& path);

// The reader of a kind of file, as a save asks it: true when text is a file
// of that kind the program loads.
using ReadsBack = bool (*)(std::string_view text);

// One file of a save.
struct PendingWrite {
    std::filesystem::path path;
    std::string bytes;
    // The reader of the file's kind (never null). A file in the way that it
    // does not take, or that cannot be read at all, is kept beside itself as
    // "<name>.broken" (then "<name>.2.broken" ...) before it is replaced.
    ReadsBack reads = nullptr;
};

struct WriteOutcome {
    // Set when not every file was replaced; the message says which file
    // holds what.
    std::optional<FileError> error;
    // Copies kept of unreadable files that were then replaced (full paths),
    // in the order of the writes they belong to; empty entries for the others.
    std::vector<std::filesystem::path> copies;
    // The paths of the writes, in order.
    std::vector<std::filesystem::path> written;

    // One sentence per copy kept: "bj.rul could not be read; it was kept as
    // bj.rul.broken before it was replaced."
    [[nodiscard]] std::vector<Text> Notes() const;
};

// Replaces every file of writes so that each is either its old or its whole
// new contents: all temporary files are written and flushed first, and only
// when every one of them is written are they renamed over the old files, in
// order. A failure before the renames replaces nothing. Every save of the
// program goes through here, and here alone it is decided which file in the
// way is kept aside first (see PendingWrite::reads).
//
// A temporary file is always a new file: a stale "<name>.tmp" (or anything
// planted under that name) is removed first, never written through. A
// replaced file keeps its permissions, with read and write for its owner
// added so that it can be read back; a new file gets them from the umask.
// rename is the call that moves a temporary file into place (a parameter only
// for the tests).
WriteOutcome WriteFilesTogether(const std::vector<PendingWrite>& writes,
                                int (*rename)(const char*, const char*) = &std::rename);

// One file the same way: either the old file or the whole new one.
WriteOutcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, ReadsBack reads);

} // namespace kelvane
