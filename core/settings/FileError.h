#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvane {

// What went wrong with a data file: its bare name, the line (1-based; 0 when
// the problem concerns the whole file) and a description.
struct FileError {
    std::string file;
    int line = 0;
    std::string message;

    // "bj.rul, line 8: expected a whole number, found "x"" or
    // "bj.rul: cannot be opened (No such file or directory)".
    [[nodiscard]] std::string Text() const;

    bool operator==(const FileError&) const = default;
};

// Reads the whole file at path into text. On failure text is left untouched
// and the error names the file by its bare name.
std::optional<FileError> ReadFileText(const std::filesystem::path& path, std::string& text);

} // namespace kelvane
