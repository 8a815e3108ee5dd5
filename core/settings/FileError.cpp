#include "settings/FileError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kelvane {

std::string FileError::Text() const
{
    std::string text = file;
    if (line > 0) {
        text += ", line " + std::to_string(line);
    }
    text += ": ";
    text += message;
    return text;
}

std::optional<FileError> ReadFileText(const std::filesystem::path& path, std::string& text)
{
    const std::string name = path.filename().string();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return FileError{name, 0, "cannot be opened (it is a folder)"};
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int err = errno;
        return FileError{name, 0,
                         std::string("cannot be opened (") +
                             (err != 0 ? std::strerror(err) : "unknown error") + ")"};
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return FileError{name, 0, "cannot be read"};
    }
    text = std::move(buffer).str();
    return std::nullopt;
}

} // namespace kelvane
