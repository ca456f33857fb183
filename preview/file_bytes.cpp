#include "file_bytes.h"

#include "system_calls.h"

#include <cerrno>
#include <fcntl.h>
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

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = sys::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A fresh file in the folder of `path`, created with `mode` less the user's mask.
// Its name is short, so that any name the folder can hold can be written through it.
int CreateSibling(const std::string& path, mode_t mode, std::string& siblingPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = ".col-save-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        siblingPath = std::filesystem::path(path).replace_filename(name).string();
        const int fd = sys::open(siblingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The file a name finally stands for: symbolic links followed, a link's relative target taken
// from the link's own folder. A link to nothing yet stands for the file it names, which is then
// made. Nothing for a chain of links that goes round.
std::optional<std::string> FinalTarget(const std::string& path)
{
    constexpr int kMostLinks = 40;  // as many as the system itself follows
    std::filesystem::path current = path;
    for (int link = 0; link <= kMostLinks; ++link) {
        struct stat status {};
        if (sys::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current.string();
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = sys::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        current = current.parent_path() / target;  // an absolute target replaces the whole path
    }
    return std::nullopt;
}

// The replacement takes over what the replaced file was: its permission bits, and its owner and
// group as far as this user may give them. The owner first: changing it clears set-ID bits.
void KeepWhatTheFileWas(int fd, const struct stat& replaced)
{
    if (sys::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
        (void)sys::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
    sys::fchmod(fd, replaced.st_mode & 07777);
}

// Makes the rename last through a power loss. Some file systems cannot sync a folder, and say so.
bool SyncFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    Descriptor handle(sys::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.Get() >= 0 && (sys::fsync(handle.Get()) == 0 || errno == EINVAL);
}

// True for a regular file or a name that is free; a link counts as neither, as it would be replaced itself.
bool RegularOrMissing(const std::string& path)
{
    struct stat status {};
    if (sys::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

// The file's own bytes overwritten, for a folder that takes no new file beside it. Opened without
// following a link or waiting, and looked at, so that only the regular file judged before is written.
ReplaceOutcome WriteInPlace(const std::string& path, std::string_view bytes)
{
    Descriptor file(sys::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    struct stat status {};
    if (file.Get() < 0 || sys::fstat(file.Get(), &status) != 0)
        return ReplaceOutcome::Failed;
    if (!S_ISREG(status.st_mode))
        return ReplaceOutcome::NotARegularFile;
    if (!bytes.empty()) {
        const int reserved = sys::posix_fallocate(file.Get(), 0, static_cast<off_t>(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return ReplaceOutcome::Failed;
    }
    const bool written = WriteAll(file.Get(), bytes) && sys::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) == 0
        && sys::fsync(file.Get()) == 0;
    return file.Close() && written ? ReplaceOutcome::Written : ReplaceOutcome::Failed;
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
        return {Outcome::CannotOpen, {}};
    if (const std::optional<Outcome> refused = refusal(status))
        return {*refused, {}};

    // Without waiting, and looked at again, in case something else took the name meanwhile.
    Descriptor file(sys::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0 || sys::fstat(file.Get(), &status) != 0)
        return {Outcome::CannotOpen, {}};
    if (const std::optional<Outcome> refused = refusal(status))
        return {*refused, {}};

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
            return {Outcome::CannotOpen, {}};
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

ReplaceOutcome ReplaceFileBytes(const std::string& path, std::string_view bytes)
{
    const std::optional<std::string> target = FinalTarget(path);
    if (!target)
        return ReplaceOutcome::Failed;
    struct stat replaced {};
    const bool replacing = sys::stat(target->c_str(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode))
        return ReplaceOutcome::NotARegularFile;

    // A file that replaces another is private until it has taken over the other's permissions.
    std::string siblingPath;
    Descriptor sibling(CreateSibling(*target, replacing ? 0600 : 0666, siblingPath));
    if (sibling.Get() < 0) {
        if (replacing && (errno == EACCES || errno == EPERM))
            return WriteInPlace(*target, bytes);
        return ReplaceOutcome::Failed;
    }
    if (replacing)
        KeepWhatTheFileWas(sibling.Get(), replaced);

    const bool written = WriteAll(sibling.Get(), bytes) && sys::fsync(sibling.Get()) == 0;
    // Looked at again: what took the name meanwhile is not replaced either.
    if (!RegularOrMissing(*target)) {
        sys::unlink(siblingPath.c_str());
        return ReplaceOutcome::NotARegularFile;
    }
    if (sibling.Close() && written) {
        if (sys::rename(siblingPath.c_str(), target->c_str()) == 0)
            return SyncFolderOf(*target) ? ReplaceOutcome::Written : ReplaceOutcome::Failed;
        // A folder with the sticky bit, as shared folders have, lets only a file's owner replace it.
        if (replacing && (errno == EACCES || errno == EPERM)) {
            sys::unlink(siblingPath.c_str());
            return WriteInPlace(*target, bytes);
        }
    }
    sys::unlink(siblingPath.c_str());
    return ReplaceOutcome::Failed;
}
