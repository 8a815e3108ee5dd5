#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvane {

// True for a bare file name: not empty, no '/', '\\', '"' (which the files
// cannot store), NUL or other control character, not "." and no ".." anywhere.
bool IsSafeFileName(std::string_view name);
// folder / name, or nothing when name is not a safe file name.
std::optional<std::filesystem::path> PathInFolder(const std::filesystem::path& folder,
                                                  std::string_view name);
// True when files can be created in folder.
bool IsFolderWritable(const std::filesystem::path& folder);

} // namespace kelvane
