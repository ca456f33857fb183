#include "memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

[[noreturn]] void ThrowLastError(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

MemoryFile::MemoryFile()
    : fd_(::memfd_create("scheme", MFD_CLOEXEC))
{
    if (fd_ < 0)
        ThrowLastError("memfd_create");
    // Opening this path gives a fresh description with its own offset, as opening a real file does.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile()
{
    ::close(fd_);
}

// Written over the old bytes and cut to length only when shorter: every system call counts when
// each input of a fuzzer takes a few.
void MemoryFile::Replace(std::string_view bytes)
{
    const off_t size = static_cast<off_t>(bytes.size());
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd_, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            ThrowLastError("pwrite");
        offset += written;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (size < size_ && ::ftruncate(fd_, size) != 0)
        ThrowLastError("ftruncate");
    size_ = size;
}
