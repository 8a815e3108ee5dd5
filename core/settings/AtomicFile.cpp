#include "settings/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvane {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int Get() const { return fd_; }
    // Closes now and reports whether the close succeeded.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

FileError WriteError(const std::filesystem::path& path, const std::string& step, int err)
{
    return FileError{path.filename().string(), 0,
                     "cannot be written (" + step + ": " + std::strerror(err) +
                         "); the old file is kept"};
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes)
{
    const std::filesystem::path temporary = TemporaryPathFor(path);
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    }

    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode));
    if (fd.Get() < 0) {
        return WriteError(path, "creating " + temporary.filename().string(), errno);
    }
    auto fail = [&](const std::string& step) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return WriteError(path, step, err);
    };
    if (::fchmod(fd.Get(), mode) != 0) {
        return fail("setting its permissions");
    }
    if (!WriteAll(fd.Get(), bytes)) {
        return fail("writing");
    }
    if (::fsync(fd.Get()) != 0) {
        return fail("flushing");
    }
    if (!fd.Close()) {
        return fail("closing");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("replacing the old file");
    }
    // Make the rename itself durable; a failure here loses nothing that the
    // rename has not already done.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

} // namespace kelvane
