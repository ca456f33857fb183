#include "file_bytes.h"

#include "system_calls.h"
#include "write_all.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Closes the descriptor when the scope ends, whatever path leaves it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            sys::close(fd_);
    }

    int Get() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return sys::close(fd) == 0;
    }

private:
    int fd_;
};

// The whole content of an open file of `size` bytes, from its start; nothing when it cannot be read.
std::optional<std::string> ReadAll(int fd, std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = sys::read(fd, bytes.data() + got, size - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return bytes;
}

// The start of the name of every temporary file a save makes.
constexpr std::string_view kTemporaryPrefix = ".col-save-";

// A fresh file in the folder of `path`, created with `mode` less the user's mask, and locked for as
// long as it is open, so that no other save takes it for one left behind. Its name is short, so
// that any name the folder can hold can be written through it.
int CreateSibling(const std::string& path, mode_t mode, std::string& siblingPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        siblingPath = std::filesystem::path(path).replace_filename(name).string();
        const int fd = sys::open(siblingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fd;
        // A file system without locks leaves it unlocked; no other save can lock it either, and so
        // none removes it. Another save may have taken it for a leftover between the two calls:
        // only the file that still bears the name is kept.
        (void)sys::flock(fd, LOCK_EX | LOCK_NB);
        struct stat held {}, named {};
        const bool looked = sys::fstat(fd, &held) == 0 && sys::lstat(siblingPath.c_str(), &named) == 0;
        const int error = errno;
        if (looked && held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            return fd;
        sys::close(fd);
        if (looked || error == ENOENT)
            continue;
        sys::unlink(siblingPath.c_str());
        errno = error;
        return -1;
    }
    errno = EEXIST;
    return -1;
}

// The temporary files of saves whose program was killed while writing them: nobody holds their lock.
// Nothing is said when one cannot be looked at or removed: the save does not depend on it.
void RemoveLeftTemporaries(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        if (!entry.path().filename().string().starts_with(kTemporaryPrefix))
            continue;
        Descriptor file(sys::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat status {};
        if (file.Get() >= 0 && sys::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && sys::fstat(file.Get(), &status) == 0
            && S_ISREG(status.st_mode))
            sys::unlink(entry.path().c_str());
    }
}

// The file a name finally stands for: symbolic links followed, a link's relative target taken
// from the link's own folder. A link to nothing yet stands for the file it names, which is then
// made. Nothing, with errno, for a chain of links that goes round (ELOOP) or a name that cannot be
// looked at or read.
std::optional<std::string> FinalTarget(const std::string& path)
{
    constexpr int kMostLinks = 40;  // as many as the system itself follows
    std::filesystem::path current = path;
    for (int link = 0; link <= kMostLinks; ++link) {
        struct stat status {};
        if (sys::lstat(current.c_str(), &status) != 0) {
            // A name that cannot be looked at may be a link, which must not be replaced by a file.
            if (errno != ENOENT)
                return std::nullopt;
            return current.string();
        }
        if (!S_ISLNK(status.st_mode))
            return current.string();
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = sys::readlink(current.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) >= target.size()) {
            errno = EAGAIN;  // the link changed while it was read
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        current = current.parent_path() / target;  // an absolute target replaces the whole path
    }
    errno = ELOOP;
    return std::nullopt;
}

// The replacement takes over what the replaced file was: its permission bits, owner and group.
// The owner first: changing it clears set-ID bits. False, with errno, when any of them cannot be
// given to it, as only a privileged user may give a file away.
bool KeepWhatTheFileWas(int fd, const struct stat& replaced)
{
    struct stat made {};
    if (sys::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid)
        && sys::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
        return false;
    return sys::fchmod(fd, replaced.st_mode & 07777) == 0;
}

// Makes the rename last through a power loss. Some file systems cannot sync a folder, and say so.
bool SyncFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    Descriptor handle(sys::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.Get() >= 0 && (sys::fsync(handle.Get()) == 0 || errno == EINVAL);
}

// What a name stands for now: a regular file, nothing, anything else; errno for Unknown.
enum class NameHolds { RegularFile, Nothing, Other, Unknown };
NameHolds WhatTheNameHolds(const std::string& path)
{
    struct stat status {};
    if (sys::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? NameHolds::Nothing : NameHolds::Unknown;
    return S_ISREG(status.st_mode) ? NameHolds::RegularFile : NameHolds::Other;
}

// Starts from the file's beginning and writes `bytes` as its whole content, synced.
bool WriteWhole(int fd, std::string_view bytes)
{
    return sys::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes)
        && sys::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && sys::fsync(fd) == 0;
}

// The failure of a call just made, as `report` tells it.
ReplaceOutcome Failure(ReplaceReport& report, FailedOn where, int error = errno)
{
    report.error = error;
    report.where = where;
    return ReplaceOutcome::Failed;
}

// The file's own bytes overwritten, for a folder that takes no new file beside it or a file whose
// owner cannot be given to a new one. Opened without following a link or waiting, and looked at,
// so that only the regular file judged before is written. Its old bytes are read first, and
// written back when the new ones cannot be written whole.
ReplaceOutcome WriteInPlace(const std::string& path, std::string_view bytes, ReplaceReport& report)
{
    Descriptor file(sys::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    struct stat status {};
    if (file.Get() < 0 || sys::fstat(file.Get(), &status) != 0)
        return Failure(report, FailedOn::File);
    if (!S_ISREG(status.st_mode))
        return ReplaceOutcome::NotARegularFile;
    const std::optional<std::string> old = ReadAll(file.Get(), static_cast<std::size_t>(status.st_size));
    if (!old)
        return Failure(report, FailedOn::File);
    report.inPlace = ReplaceReport::InPlace::OldBytesKept;
    if (bytes.size() > old->size()) {
        const int reserved = sys::posix_fallocate(file.Get(), 0, static_cast<off_t>(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return Failure(report, FailedOn::File, reserved);
    }
    if (!WriteWhole(file.Get(), bytes)) {
        const int error = errno;
        if (!WriteWhole(file.Get(), *old))
            report.inPlace = ReplaceReport::InPlace::Damaged;
        return Failure(report, FailedOn::File, error);
    }
    // Synced: the bytes are in place whatever closing says.
    file.Close();
    report.inPlace = ReplaceReport::InPlace::No;
    return ReplaceOutcome::Written;
}

// Written in place where a new file cannot stand for the old one; a file that cannot be written
// in place either fails with the reason the new file could not be used.
ReplaceOutcome WriteInPlaceInstead(const std::string& path, std::string_view bytes, ReplaceReport& report,
                                   FailedOn why, int error)
{
    const ReplaceOutcome outcome = WriteInPlace(path, bytes, report);
    if (outcome == ReplaceOutcome::Failed && report.inPlace == ReplaceReport::InPlace::No
        && (report.error == EACCES || report.error == EPERM))
        return Failure(report, why, error);
    return outcome;
}

}  // namespace

FileRead ReadFileBytes(const std::string& path, std::size_t limit)
{
    using Outcome = FileRead::Outcome;
    const auto refusal = [limit](const struct stat& status) -> std::optional<Outcome> {
        if (S_ISDIR(status.st_mode))
            return Outcome::CannotOpen;
        if (!S_ISREG(status.st_mode))
            return Outcome::NotARegularFile;
        if (static_cast<std::uintmax_t>(status.st_size) > limit)
            return Outcome::TooLarge;
        return std::nullopt;
    };

    // Looked at before it is opened: opening a pipe waits for a writer, and opening a device may
    // do something of its own.
    struct stat status {};
    if (sys::stat(path.c_str(), &status) != 0)
        return {Outcome::CannotOpen, {}, errno};
    if (const std::optional<Outcome> refused = refusal(status))
        return {*refused, {}, EISDIR};

    // Without waiting, and looked at again, in case something else took the name meanwhile.
    Descriptor file(sys::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0 || sys::fstat(file.Get(), &status) != 0)
        return {Outcome::CannotOpen, {}, errno};
    if (const std::optional<Outcome> refused = refusal(status))
        return {*refused, {}, EISDIR};

    // One byte more than the limit tells a file that grew meanwhile.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > limit)
                return {Outcome::TooLarge, {}};
            bytes.resize(std::min(2 * size, limit + 1));
        }
        const ssize_t got = sys::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Outcome::CannotOpen, {}, errno};
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
        // A regular file ends where a read falls short: a file read whole takes one read, not two.
        if (size < bytes.size())
            break;
    }
    bytes.resize(size);
    return {Outcome::Read, std::move(bytes)};
}

ReplaceOutcome ReplaceFileBytes(const std::string& path, std::string_view bytes, ReplaceReport* given)
{
    ReplaceReport unused;
    ReplaceReport& report = given ? *given : unused;
    report = {};

    const std::optional<std::string> target = FinalTarget(path);
    if (!target)
        return Failure(report, FailedOn::File);
    struct stat replaced {};
    const bool replacing = sys::stat(target->c_str(), &replaced) == 0;
    if (!replacing && errno != ENOENT)
        return Failure(report, FailedOn::File);
    if (replacing && !S_ISREG(replaced.st_mode))
        return ReplaceOutcome::NotARegularFile;

    RemoveLeftTemporaries(*target);
    // A file that replaces another is private until it has taken over the other's permissions.
    std::string siblingPath;
    Descriptor sibling(CreateSibling(*target, replacing ? 0600 : 0666, siblingPath));
    if (sibling.Get() < 0) {
        if (replacing && (errno == EACCES || errno == EPERM))
            return WriteInPlaceInstead(*target, bytes, report, FailedOn::Folder, errno);
        return Failure(report, FailedOn::Folder);
    }
    const auto giveUp = [&](FailedOn where, int error) {
        sys::unlink(siblingPath.c_str());
        return Failure(report, where, error);
    };
    if (replacing && !KeepWhatTheFileWas(sibling.Get(), replaced)) {
        const int error = errno;
        sys::unlink(siblingPath.c_str());
        return WriteInPlaceInstead(*target, bytes, report, FailedOn::File, error);
    }

    if (!WriteAll(sibling.Get(), bytes) || sys::fsync(sibling.Get()) != 0)
        return giveUp(FailedOn::File, errno);
    // Looked at again: what took the name meanwhile is not replaced either.
    switch (WhatTheNameHolds(*target)) {
    case NameHolds::Unknown:
        return giveUp(FailedOn::File, errno);
    case NameHolds::Other:
        sys::unlink(siblingPath.c_str());
        return ReplaceOutcome::NotARegularFile;
    case NameHolds::RegularFile:
    case NameHolds::Nothing:
        break;
    }
    if (!sibling.Close())
        return giveUp(FailedOn::File, errno);
    if (sys::rename(siblingPath.c_str(), target->c_str()) != 0) {
        const int error = errno;
        // A folder with the sticky bit, as shared folders have, lets only a file's owner replace it.
        if (replacing && (error == EACCES || error == EPERM)) {
            sys::unlink(siblingPath.c_str());
            return WriteInPlaceInstead(*target, bytes, report, FailedOn::Folder, error);
        }
        return giveUp(FailedOn::Folder, error);
    }
    if (!SyncFolderOf(*target)) {
        report.folderNotSynced = true;
        report.error = errno;
        report.where = FailedOn::Folder;
    }
    return ReplaceOutcome::Written;
}

std::string ReplaceFailureCause(const ReplaceReport& report)
{
    std::string cause = FailureCause(report.error, report.where);
    switch (report.inPlace) {
    case ReplaceReport::InPlace::No:
        break;
    case ReplaceReport::InPlace::OldBytesKept:
        cause += " Файл записывался на месте, и в нём осталось прежнее содержимое.";
        break;
    case ReplaceReport::InPlace::Damaged:
        cause += " Файл записывался на месте, и прежнее содержимое вернуть в него не удалось: он испорчен.";
        break;
    }
    return cause;
}
