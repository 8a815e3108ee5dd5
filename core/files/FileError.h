#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "text/Messages.h"

namespace kelvane {

// What went wrong with a data file: its bare name, the line (1-based; 0 when
// the problem concerns the whole file) and a description from the catalogue.
struct FileError {
    std::string file;
    int line = 0;
    kelvane::Text message;

    // The whole sentence: "bj.rul, line 8: expected a whole number, found "x""
    // or "bj.rul: cannot be opened (No such file or directory)".
    [[nodiscard]] kelvane::Text Described() const;
    // The same in English (the simulator's messages, test output).
    [[nodiscard]] std::string Text() const;

    bool operator==(const FileError&) const = default;
};

// The largest settings, strategy, options or drill-deck file read: far above
// any real one (a few kilobytes), far below what could stall the program.
inline constexpr std::size_t kMaxDataFileBytes = 1024 * 1024;

// Reads the whole file at path into text. Only a regular file (or a link to
// one) of at most kMaxDataFileBytes is read; a folder, a device, a pipe or a
// larger file is refused without reading it. On failure text is left
// untouched and the error names the file by its bare name.
std::optional<FileError> ReadFileText(const std::filesystem::path& path, std::string& text);

} // namespace kelvane
