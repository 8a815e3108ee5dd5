#include "files/FileError.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvane {

namespace {

FileError TooLarge(const std::string& name)
{
    return FileError{name, 0, Message::FileTooLarge};
}

} // namespace

kelvane::Text FileError::Described() const
{
    if (line > 0) {
        return {Message::FileProblemAtLine, {file, std::to_string(line), message}};
    }
    return {Message::FileProblem, {file, message}};
}

std::string FileError::Text() const { return English(Described()); }

std::optional<FileError> ReadFileText(const std::filesystem::path& path, std::string& text)
{
    const std::string name = path.filename().string();
    auto cannotOpen = [&name](int err) {
        return FileError{name, 0,
                         {Message::FileCannotBeOpened, {err != 0 ? std::strerror(err) : "unknown error"}}};
    };
    auto notRegular = [&name](const struct stat& info) -> std::optional<FileError> {
        if (S_ISDIR(info.st_mode)) {
            return FileError{name, 0, Message::FileIsAFolder};
        }
        if (!S_ISREG(info.st_mode)) {
            return FileError{name, 0, Message::FileNotRegular};
        }
        if (info.st_size > static_cast<off_t>(kMaxDataFileBytes)) {
            return TooLarge(name);
        }
        return std::nullopt;
    };

    // Looked at before it is opened, so that a device or a pipe is never
    // opened at all; checked again on the open file in case it was swapped.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return cannotOpen(errno);
    }
    if (auto error = notRegular(info)) {
        return error;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return cannotOpen(errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0) {
        return cannotOpen(errno);
    }
    if (auto error = notRegular(info)) {
        return error;
    }

    // One byte more than the limit tells a file that grew since fstat.
    std::string read(kMaxDataFileBytes + 1, '\0');
    std::size_t size = 0;
    while (size < read.size()) {
        const ssize_t got = ::read(fd, read.data() + size, read.size() - size);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FileError{name, 0, {Message::FileCannotBeRead, {std::strerror(errno)}}};
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (size > kMaxDataFileBytes) {
        return TooLarge(name);
    }
    read.resize(size);
    text = std::move(read);
    return std::nullopt;
}

} // namespace kelvane
