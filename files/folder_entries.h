#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

// The names of a folder held open by its descriptor, as a folder of the editor's own is used: a
// name is opened relative to the descriptor, never through a link, never waiting on a pipe, never
// taking a terminal.
inline constexpr int kNoSurprises = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// A regular file of the running account: the only kind of file the editor uses in its folder.
bool IsOwnFile(const struct stat& status);

// The name's own status, a link not followed; errno set when there is none.
std::optional<struct stat> StatusOf(int folder, const std::string& name);

// The same file: one device, one inode.
bool SameFile(const struct stat& one, const struct stat& other);

// What a name of the folder stands for: nothing, a regular file of this account, anything else
// (which the editor leaves alone), or it cannot be told (errno says why).
enum class NameIs { Free, Ours, Other, Unknown };
NameIs WhatIs(int folder, const std::string& name);

// The names in the folder; none when it cannot be listed.
std::vector<std::string> NamesIn(int folder);
