#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "settings/FileError.h"

namespace kelvane {

// The temporary file a write of path goes through: "<name>.tmp" in the same
// folder, so that the final rename stays within one file system.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Writes bytes to path so that the file is either the old one or the whole
// new one: the bytes go to the temporary file, are flushed to disk, and the
// temporary file is renamed over the old one. On failure the old file is
// untouched, the temporary file is removed and the error says why.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes);

} // namespace kelvane
