#include "file_bytes.h"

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
            ::close(fd_);
    }

    int Get() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A fresh file in the folder of `path`, created with the permissions a new file would get.
// Its name is short, so that any name the folder can hold can be written through it.
int CreateSibling(const std::string& path, std::string& siblingPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = ".col-save-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        siblingPath = std::filesystem::path(path).replace_filename(name).string();
        const int fd = ::open(siblingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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
    if (::stat(path.c_str(), &status) != 0)
        return {Outcome::CannotOpen, {}};
    if (const std::optional<Outcome> refused = refusal(status))
        return {*refused, {}};

    // Without waiting, and looked at again, in case something else took the name meanwhile.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0)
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
        const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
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

bool ReplaceFileBytes(const std::string& path, std::string_view bytes)
{
    std::string siblingPath;
    Descriptor sibling(CreateSibling(path, siblingPath));
    if (sibling.Get() < 0)
        return false;

    const bool written = WriteAll(sibling.Get(), bytes) && ::fsync(sibling.Get()) == 0;
    if (sibling.Close() && written && ::rename(siblingPath.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(siblingPath.c_str());
    return false;
}
