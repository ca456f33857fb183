/*
 * Takes an exclusive, non-blocking flock on a slot's lock file, opened through a folder
 * descriptor. It retries when another process creates or removes the file between steps. A lock is
 * reported Held only once the name still resolves to the very file that was locked. Release
 * unlinks the name before closing.
 */
#include "slot_lock.h"

#include "folder_entries.h"
#include "system_calls.h"

#include <sys/file.h>

#include <cerrno>
#include <optional>

SlotLock LockSlot(int folder, const std::string& name, bool create)
{
    using State = SlotLock::State;
    // Each retry follows a race: another process made the file first, or removed it after we
    // opened it. After 100 such races the result is Failed with EAGAIN.
    for (int attempt = 0; attempt < 100; ++attempt) {
        bool made = false;
        int fd = sys::openat(folder, name.c_str(), (create ? O_RDWR : O_RDONLY) | kNoSurprises);
        if (fd < 0 && errno == ENOENT) {
            if (!create)
                return {State::Free};
            fd = sys::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | kNoSurprises, 0600);
            if (fd < 0 && errno == EEXIST)
                continue;
            made = true;
        }
        if (fd < 0) {
            const int error = errno;
            // When opening an existing file failed, its status decides between NotOurs and Failed.
            const std::optional<struct stat> status = made ? std::nullopt : StatusOf(folder, name);
            if (status && !IsOwnFile(*status))
                return {State::NotOurs};
            return {State::Failed, -1, error};
        }
        // Undoes this attempt: a file it created is unlinked, so no unheld lock file is left
        // behind.
        const auto fail = [&](State state, int error) {
            if (made)
                sys::unlinkat(folder, name.c_str(), 0);
            sys::close(fd);
            return SlotLock{state, -1, error};
        };
        SlotLock lock{State::Held, fd};
        if (sys::fstat(fd, &lock.held) != 0)
            return fail(State::Failed, errno);
        if (!IsOwnFile(lock.held))
            return fail(State::NotOurs, 0);
        if (sys::flock(fd, LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? fail(State::Busy, 0) : fail(State::Failed, errno);
        // A holder unlinks before closing, so a lock on an unlinked file means nothing. When the
        // name is gone (ENOENT) or now names another file, the loop tries again.
        const std::optional<struct stat> named = StatusOf(folder, name);
        if (named && SameFile(*named, lock.held))
            return lock;
        const int error = errno;
        sys::close(fd);
        if (!named && error != ENOENT)
            return {State::Failed, -1, error};
    }
    return {State::Failed, -1, EAGAIN};
}

void ReleaseLock(int folder, const std::string& name, const SlotLock& lock)
{
    if (lock.state != SlotLock::State::Held)
        return;
    sys::unlinkat(folder, name.c_str(), 0);
    sys::close(lock.fd);
}
