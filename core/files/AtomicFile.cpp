#include "files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvane {

namespace {

constexpr int kMaxLinks = 32;
constexpr int kMaxCopies = 99;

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

std::string Name(const std::filesystem::path& path)
{
    return path.filename().string();
}

// The names in a sentence: "bj.rul", "bj.rul and basic.stg", "bj.rul,
// basic.stg and trainer.ini" (a save writes at most three files; more are
// listed with commas).
Text Joined(const std::vector<std::string>& names)
{
    if (names.size() == 2) {
        return {Message::ListOfTwo, {names[0], names[1]}};
    }
    if (names.size() >= 3) {
        std::string first = names[0];
        for (std::size_t i = 1; i + 2 < names.size(); ++i) {
            first += ", " + names[i];
        }
        return {Message::ListOfThree, {first, names[names.size() - 2], names.back()}};
    }
    return names.empty() ? Text() : Text(names[0]);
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

// Writes and flushes the temporary file of target. Returns the failed step
// and leaves errno set, or nothing.
std::optional<Text> WriteTemporary(const std::filesystem::path& target,
                                          const std::filesystem::path& temporary, std::string_view bytes)
{
    // A file replaced keeps its permissions, but can always be read and
    // written by its owner: a save must load again. A new file takes the
    // umask's.
    std::optional<mode_t> kept;
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        kept = (old.st_mode & 07777) | S_IRUSR | S_IWUSR;
    }
    // Whatever lies under the temporary name (a file left by a killed save,
    // a link planted there) is removed, never opened: the temporary file is
    // always one this save creates.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return Text(Message::StepRemovingOld, {Name(temporary)});
    }
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kept.value_or(0666)));
    if (fd.Get() < 0) {
        return Text(Message::StepCreating, {Name(temporary)});
    }
    if (kept && ::fchmod(fd.Get(), *kept) != 0) {
        return Text(Message::StepPermissions);
    }
    if (!WriteAll(fd.Get(), bytes)) {
        return Text(Message::StepWriting);
    }
    if (::fsync(fd.Get()) != 0) {
        return Text(Message::StepFlushing);
    }
    if (!fd.Close()) {
        return Text(Message::StepClosing);
    }
    return std::nullopt;
}

// True when a file lies at target and the reader of its kind would not load
// it: it cannot be read, it is not what reads expects, or it is a link that
// leads nowhere.
bool NeedsKeeping(const std::filesystem::path& target, ReadsBack reads)
{
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        return false;
    }
    if (!S_ISREG(info.st_mode) || reads == nullptr) {
        return true;
    }
    std::string text;
    return ReadFileText(target, text).has_value() || !reads(text);
}

// A free "<name>.broken" (then "<name>.2.broken" ...) beside path.
std::optional<std::filesystem::path> FreeCopyName(const std::filesystem::path& path)
{
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::filesystem::path copy = path;
        copy += n == 1 ? std::string(".broken") : "." + std::to_string(n) + ".broken";
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(copy, ec))) {
            return copy;
        }
    }
    return std::nullopt;
}

// Keeps the file at target as a copy beside it: a second name for the same
// file where the file system allows, else a copy of its bytes (of the link,
// for a link that leads nowhere).
std::optional<Text> KeepCopy(const std::filesystem::path& target, std::filesystem::path& copy)
{
    auto name = FreeCopyName(target);
    if (!name) {
        return Text(Message::TooManyCopies);
    }
    // linkat without AT_SYMLINK_FOLLOW names the link itself, not its target.
    if (::linkat(AT_FDCWD, target.c_str(), AT_FDCWD, name->c_str(), 0) != 0) {
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
            std::filesystem::copy_symlink(target, *name, ec);
            if (ec) {
                return Text(ec.message());
            }
        } else if (!std::filesystem::copy_file(target, *name, ec)) {
            return Text(ec.message());
        }
    }
    copy = *name;
    return std::nullopt;
}

void SyncFolder(const std::filesystem::path& file)
{
    // Makes the renames durable; a failure here loses nothing the rename has
    // not already done.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

std::filesystem::path WriteTargetOf(const std::filesystem::path& path)
{
    std::filesystem::path target = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
            break;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            return path;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(target, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_symlink(status)) {
        // A link that leads nowhere (or round in circles) is replaced itself.
        return path;
    }
    return target.lexically_normal();
}

std::vector<Text> WriteOutcome::Notes() const
{
    std::vector<Text> notes;
    for (std::size_t i = 0; i < copies.size() && i < written.size(); ++i) {
        if (copies[i].empty()) {
            continue;
        }
        // A linked file's copy lies beside the file the link leads to.
        const bool beside = copies[i].parent_path() == written[i].parent_path();
        notes.push_back(
            Text(Message::SaveCopyKept, {Name(written[i]), beside ? Name(copies[i]) : copies[i].string()}));
    }
    return notes;
}

WriteOutcome WriteFilesTogether(const std::vector<PendingWrite>& writes,
                                int (*rename)(const char*, const char*))
{
    WriteOutcome outcome;
    outcome.copies.resize(writes.size());
    for (const PendingWrite& write : writes) {
        outcome.written.push_back(write.path);
    }
    const Text nothingReplaced(writes.size() == 1 ? Message::SaveOldFileKept : Message::SaveNoFileReplaced);

    std::vector<std::filesystem::path> targets;
    for (const PendingWrite& write : writes) {
        const std::filesystem::path target = WriteTargetOf(write.path);
        struct stat info {};
        // A link here is one that leads nowhere (WriteTargetOf): it is replaced.
        if (::lstat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
            outcome.error = FileError{Name(write.path), 0, {Message::SaveNotRegular, {nothingReplaced}}};
            return outcome;
        }
        for (const auto& earlier : targets) {
            if (earlier == target) {
                outcome.error = FileError{Name(write.path), 0, {Message::SaveWrittenTwice, {nothingReplaced}}};
                return outcome;
            }
        }
        targets.push_back(target);
    }

    std::vector<std::filesystem::path> temporaries;
    auto removeTemporaries = [&temporaries](std::size_t from) {
        for (std::size_t i = from; i < temporaries.size(); ++i) {
            ::unlink(temporaries[i].c_str());
        }
    };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        temporaries.push_back(TemporaryPathFor(targets[i]));
        if (auto step = WriteTemporary(targets[i], temporaries.back(), writes[i].bytes)) {
            const int err = errno;
            removeTemporaries(0);
            outcome.error = FileError{Name(writes[i].path), 0,
                                      {Message::SaveCannotWrite, {*step, std::strerror(err), nothingReplaced}}};
            return outcome;
        }
    }

    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!NeedsKeeping(targets[i], writes[i].reads)) {
            continue;
        }
        if (auto problem = KeepCopy(targets[i], outcome.copies[i])) {
            removeTemporaries(0);
            for (auto& copy : outcome.copies) {
                if (!copy.empty()) {
                    ::unlink(copy.c_str());
                    copy.clear();
                }
            }
            outcome.error = FileError{Name(writes[i].path), 0,
                                      {Message::SaveCannotKeepCopy, {*problem, nothingReplaced}}};
            return outcome;
        }
    }

    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (rename(temporaries[i].c_str(), targets[i].c_str()) == 0) {
            SyncFolder(targets[i]);
            continue;
        }
        const int err = errno;
        // The files not replaced are still there as they were: their copies
        // are not needed.
        for (std::size_t j = i; j < writes.size(); ++j) {
            if (!outcome.copies[j].empty()) {
                ::unlink(outcome.copies[j].c_str());
                outcome.copies[j].clear();
            }
        }
        std::vector<std::string> replaced;
        std::vector<std::string> kept;
        for (std::size_t j = 0; j < writes.size(); ++j) {
            (j < i ? replaced : kept).push_back(Name(writes[j].path));
        }
        std::vector<std::string> newNames;
        for (std::size_t j = i; j < writes.size(); ++j) {
            newNames.push_back(Name(temporaries[j]));
        }
        const Text old(kept.size() == 1 ? Message::SaveOneHoldsOld : Message::SaveSomeHoldOld, {Joined(kept)});
        const std::string reason = std::strerror(err);
        outcome.error = FileError{
            Name(writes[i].path), 0,
            replaced.empty()
                ? Text(Message::SaveCannotReplaceFirst, {reason, old, Joined(newNames)})
                : Text(Message::SaveCannotReplace,
                       {reason,
                        Text(replaced.size() == 1 ? Message::SaveOneHoldsNew : Message::SaveSomeHoldNew,
                             {Joined(replaced)}),
                        old, Joined(newNames)})};
        return outcome;
    }
    return outcome;
}

WriteOutcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, ReadsBack reads)
{
    return WriteFilesTogether({PendingWrite{path, std::string(bytes), reads}});
}

} // namespace kelvane
