/*
 * Reads and replaces files of this account inside a folder held by its descriptor. ReadOwnFile
 * checks the name's status before opening and again through the open descriptor, so it reads only
 * what it judged. ReplaceOwnFile writes a hidden sibling, syncs it, checks the target once more,
 * renames it over the name, then syncs the folder.
 */
#include "own_file_bytes.h"

#include "folder_entries.h"
#include "system_calls.h"
#include "write_all.h"

#include <cerrno>
#include <cstdint>
#include <optional>

OwnFileRead ReadOwnFile(int folder, const std::string& name, std::size_t limit)
{
    using Outcome = OwnFileRead::Outcome;
    OwnFileRead read;
    const std::optional<struct stat> named = StatusOf(folder, name);
    if (!named)
        return read;
    // The outcome advances stage by stage, so each early return reports how far the checks got.
    read.outcome = Outcome::NotOurs;
    if (!IsOwnFile(*named))
        return read;
    read.outcome = Outcome::Unreadable;
    const int fd = sys::openat(folder, name.c_str(), O_RDONLY | kNoSurprises);
    if (fd < 0)
        return read;
    struct stat status {};
    // The inode is compared with the one seen before opening, so a file swapped in between stays
    // Unreadable.
    if (sys::fstat(fd, &status) == 0 && IsOwnFile(status) && status.st_ino == named->st_ino) {
        read.outcome = static_cast<std::uintmax_t>(status.st_size) > limit ? Outcome::TooLarge : Outcome::Read;
        read.written = status.st_mtime;
    }
    if (read.outcome == Outcome::Read) {
        read.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t size = 0;
        // The loop ends on a zero-byte read or once the buffer, one byte larger than the stated
        // size, is full.
        for (ssize_t got; size < read.bytes.size() && (got = sys::read(fd, read.bytes.data() + size, read.bytes.size() - size)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                read.outcome = Outcome::Unreadable;
                break;
            }
            size += static_cast<std::size_t>(got);
        }
        read.bytes.resize(size);
    }
    sys::close(fd);
    return read;
}

bool ReplaceOwnFile(int folder, const std::string& name, std::string_view bytes, FailedCall& trouble)
{
    // The name is fixed per target, e.g. "notes" gives ".notes.new", so a copy left by a writer
    // that died is found on the next call.
    const std::string fresh = "." + name + ".new";
    const auto failed = [&](int error, FailedOn on) {
        trouble = {error, on};
        sys::unlinkat(folder, fresh.c_str(), 0);
        return false;
    };
    // Left by this name's writer when it died part way: it is the name's, as the name is.
    if (const std::optional<struct stat> left = StatusOf(folder, fresh); left && IsOwnFile(*left))
        sys::unlinkat(folder, fresh.c_str(), 0);
    // With O_EXCL, a leftover that is not this account's file makes the call fail instead of being
    // reused.
    const int fd = sys::openat(folder, fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | kNoSurprises, 0600);
    if (fd < 0) {
        trouble = {errno, FailedOn::Folder};
        return false;
    }
    const bool written = WriteAll(fd, bytes) && sys::fsync(fd) == 0;
    // Saved before close, which may change errno.
    const int writeError = errno;
    if (sys::close(fd) != 0 || !written)
        return failed(written ? errno : writeError, FailedOn::File);
    // Checked after writing, just before the rename; a name that is anything else fails as EEXIST.
    if (const NameIs target = WhatIs(folder, name); target == NameIs::Other || target == NameIs::Unknown)
        return failed(target == NameIs::Other ? EEXIST : errno, FailedOn::Folder);
    if (sys::renameat(folder, fresh.c_str(), folder, name.c_str()) != 0)
        return failed(errno, FailedOn::Folder);
    // Some file systems cannot sync a folder, and say so.
    if (sys::fsync(folder) != 0 && errno != EINVAL) {
        // The rename has already put the new bytes under the name; this failure only means they
        // may not survive a power loss.
        trouble = {errno, FailedOn::Folder};
        return false;
    }
    return true;
}
