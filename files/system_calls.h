#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

// The C library's file calls, as every piece of the program that touches the disk makes them:
// reading and saving schemes, the recovery file and its lock, the rendered picture. Each forwards
// to the call of its name, with its errno. Tests make any of them fail on purpose
// (system_call_faults.h), to see that each failure is told and leaves nothing behind; making the
// C library's own calls fail instead would fight the sanitizers the tests run under.
namespace sys {

int open(const char* path, int flags, mode_t mode = 0);
int openat(int folder, const char* path, int flags, mode_t mode = 0);
ssize_t read(int fd, void* buffer, std::size_t size);
ssize_t write(int fd, const void* buffer, std::size_t size);
// The descriptor is gone even when this fails, as with the call itself.
int close(int fd);
int fsync(int fd);
int fstat(int fd, struct stat* status);
int stat(const char* path, struct stat* status);
int lstat(const char* path, struct stat* status);
int fstatat(int folder, const char* path, struct stat* status, int flags);
ssize_t readlink(const char* path, char* buffer, std::size_t size);
int access(const char* path, int mode);
int mkdir(const char* path, mode_t mode);
int rename(const char* from, const char* to);
int renameat(int fromFolder, const char* from, int toFolder, const char* to);
int unlink(const char* path);
int unlinkat(int folder, const char* path, int flags);
int fchmod(int fd, mode_t mode);
int fchown(int fd, uid_t owner, gid_t group);
int ftruncate(int fd, off_t length);
off_t lseek(int fd, off_t offset, int whence);
// Like the call itself, gives the error number rather than setting errno.
int posix_fallocate(int fd, off_t offset, off_t length);
int flock(int fd, int operation);

}  // namespace sys
