/*
 * Looks at the names of a folder held open by its descriptor. Status is taken without following
 * links, ownership is checked against the effective user id, and listing goes through a separate
 * descriptor.
 */
#include "folder_entries.h"

#include "system_calls.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>

bool IsOwnFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

std::optional<struct stat> StatusOf(int folder, const std::string& name)
{
    struct stat status {};
    if (sys::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

NameIs WhatIs(int folder, const std::string& name)
{
    const std::optional<struct stat> status = StatusOf(folder, name);
    if (!status)
        return errno == ENOENT ? NameIs::Free : NameIs::Unknown;
    return IsOwnFile(*status) ? NameIs::Ours : NameIs::Other;
}

std::vector<std::string> NamesIn(int folder)
{
    std::vector<std::string> names;
    // A new descriptor is opened for the listing because fdopendir takes it over and closedir
    // closes it; the caller's `folder` stays open. readdir also yields "." and "..".
    const int listed = sys::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return names;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        sys::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(listing))
        names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}
