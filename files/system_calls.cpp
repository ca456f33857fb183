/*
 * Forwards each file call to the C library function of the same name through one seam that checks
 * the fault plan in force, if any. A FaultPlan registers itself in a file-level pointer on
 * construction and clears it on destruction. While a plan is registered, Next numbers and records
 * every call made through the seam. Calls planned to fail return -1 with the planned errno and are
 * never made. close and posix_fallocate take their own path, matching how the C library reports
 * their failures.
 */
#include "system_calls.h"

#include "system_call_faults.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace sys {

namespace {

// At most one plan at a time: the constructor refuses a second.
FaultPlan* plan = nullptr;

// The errno a planned failure of this call gives, 0 when the call is to be made.
int Planned(Call call)
{
    return plan ? plan->Next(call) : 0;
}

// The call made, unless the plan fails it: then -1 and the planned errno, as the C library reports
// a failure.
template <typename Function, typename... Arguments>
auto Make(Call call, Function function, Arguments... arguments) -> decltype(function(arguments...))
{
    // A planned failure skips the real call, so a failed write writes nothing and a failed open
    // leaves no descriptor behind.
    if (const int error = Planned(call)) {
        errno = error;
        return -1;
    }
    return function(arguments...);
}

}  // namespace

std::string_view NameOf(Call call)
{
    // Ordered as the Call enumerators, so an enumerator's value indexes its name: Call::Flock,
    // value 21, gives "flock".
    static constexpr std::string_view kNames[] = {
        "open", "openat", "read", "write", "close", "fsync", "fstat", "stat", "lstat", "fstatat", "readlink",
        "access", "mkdir", "rename", "renameat", "unlink", "unlinkat", "fchmod", "fchown", "ftruncate",
        "posix_fallocate", "flock", "lseek",
    };
    return kNames[static_cast<std::size_t>(call)];
}

FaultPlan::FaultPlan(std::vector<Fault> faults)
    : faults_(std::move(faults))
{
    // Throwing here leaves the plan in force untouched. No destructor runs for an object whose
    // constructor threw, so the pointer is not cleared.
    if (plan)
        throw std::logic_error("one fault plan at a time");
    plan = this;
}

FaultPlan::~FaultPlan()
{
    plan = nullptr;
}

int FaultPlan::Next(Call call)
{
    // The place is taken before recording, so the first call is place 0. Under {{1, ENOSPC}}, the
    // open is place 0 and is made, and the first write is place 1 and fails. find returns the
    // first Fault at that place.
    const std::size_t at = made_.size();
    made_.push_back(call);
    const auto fault = std::ranges::find(faults_, at, &Fault::at);
    return fault == faults_.end() ? 0 : fault->error;
}

int open(const char* path, int flags, mode_t mode) { return Make(Call::Open, ::open, path, flags, mode); }
int openat(int folder, const char* path, int flags, mode_t mode)
{
    return Make(Call::OpenAt, ::openat, folder, path, flags, mode);
}
ssize_t read(int fd, void* buffer, std::size_t size) { return Make(Call::Read, ::read, fd, buffer, size); }
ssize_t write(int fd, const void* buffer, std::size_t size) { return Make(Call::Write, ::write, fd, buffer, size); }
int fsync(int fd) { return Make(Call::Fsync, ::fsync, fd); }
int fstat(int fd, struct stat* status) { return Make(Call::Fstat, ::fstat, fd, status); }
int stat(const char* path, struct stat* status) { return Make(Call::Stat, ::stat, path, status); }
int lstat(const char* path, struct stat* status) { return Make(Call::Lstat, ::lstat, path, status); }
int fstatat(int folder, const char* path, struct stat* status, int flags)
{
    return Make(Call::FstatAt, ::fstatat, folder, path, status, flags);
}
ssize_t readlink(const char* path, char* buffer, std::size_t size)
{
    return Make(Call::Readlink, ::readlink, path, buffer, size);
}
int access(const char* path, int mode) { return Make(Call::Access, ::access, path, mode); }
int mkdir(const char* path, mode_t mode) { return Make(Call::Mkdir, ::mkdir, path, mode); }
int rename(const char* from, const char* to) { return Make(Call::Rename, ::rename, from, to); }
int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    return Make(Call::RenameAt, ::renameat, fromFolder, from, toFolder, to);
}
int unlink(const char* path) { return Make(Call::Unlink, ::unlink, path); }
int unlinkat(int folder, const char* path, int flags) { return Make(Call::UnlinkAt, ::unlinkat, folder, path, flags); }
int fchmod(int fd, mode_t mode) { return Make(Call::Fchmod, ::fchmod, fd, mode); }
int fchown(int fd, uid_t owner, gid_t group) { return Make(Call::Fchown, ::fchown, fd, owner, group); }
int ftruncate(int fd, off_t length) { return Make(Call::Ftruncate, ::ftruncate, fd, length); }
int flock(int fd, int operation) { return Make(Call::Flock, ::flock, fd, operation); }
off_t lseek(int fd, off_t offset, int whence) { return Make(Call::Lseek, ::lseek, fd, offset, whence); }

// The descriptor is closed even when the close fails, as with the call itself.
int close(int fd)
{
    // Planned runs first so that close takes its place in the count. The real close is made
    // regardless of the plan.
    const int error = Planned(Call::Close);
    const int closed = ::close(fd);
    if (error == 0)
        return closed;
    errno = error;
    return -1;
}

// Gives the error number rather than setting errno, as the call itself does.
int posix_fallocate(int fd, off_t offset, off_t length)
{
    // The planned error is returned rather than stored in errno, and errno is left unchanged.
    if (const int error = Planned(Call::PosixFallocate))
        return error;
    return ::posix_fallocate(fd, offset, length);
}

}  // namespace sys
