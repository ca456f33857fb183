/*
 * Moves a damaged file out of the way under a fresh name in the same folder, and later trims the
 * files moved aside down to the newest ones. SetAside builds each name from the current time, the
 * process id and an attempt count. KeepNewestSetAside lists the folder, reads each name's time
 * back with SetAsideAt, sorts newest first and removes only this account's regular files past the
 * kept count.
 */
#include "damaged_files.h"

#include "folder_entries.h"
#include "system_calls.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kDamagedPrefix = "damaged-";
constexpr std::string_view kExtension = ".col";

// When a file set aside was set aside, from its name; 0 for a name of another form.
long long SetAsideAt(std::string_view name)
{
    // The min keeps a name shorter than the prefix from overrunning. from_chars stops at the first
    // non-digit, so "damaged-100-7-0.col" gives 100. A name with no leading digits leaves 0.
    name.remove_prefix(std::min(name.size(), kDamagedPrefix.size()));
    long long seconds = 0;
    std::from_chars(name.data(), name.data() + name.size(), seconds);
    return seconds;
}

}  // namespace

std::optional<std::string> SetAside(int folder, const std::string& name)
{
    const std::string stamp = std::to_string(std::time(nullptr)) + "-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = std::string(kDamagedPrefix) + stamp + "-" + std::to_string(attempt) + std::string(kExtension);
        // A name is taken only when fstatat reports ENOENT. An existing name, or any other
        // failure, moves on to the next attempt; after 100 attempts nothing is moved.
        if (!StatusOf(folder, aside) && errno == ENOENT) {
            if (sys::renameat(folder, name.c_str(), folder, aside.c_str()) != 0)
                return std::nullopt;
            return aside;
        }
    }
    return std::nullopt;
}

void KeepNewestSetAside(int folder, int kept)
{
    std::vector<std::string> aside;
    for (std::string& name : NamesIn(folder)) {
        if (name.starts_with(kDamagedPrefix) && name.ends_with(kExtension))
            aside.push_back(std::move(name));
    }
    if (aside.size() <= static_cast<std::size_t>(kept))
        return;
    // Newest first by (time, whole name), so names from the same second are ordered by the rest of
    // the name; the first `kept` stay.
    std::ranges::sort(aside, std::greater<>(), [](const std::string& name) { return std::pair(SetAsideAt(name), name); });
    for (auto old = aside.begin() + kept; old != aside.end(); ++old) {
        // Links and files of other accounts are skipped, never unlinked.
        if (const std::optional<struct stat> status = StatusOf(folder, *old); status && IsOwnFile(*status))
            sys::unlinkat(folder, old->c_str(), 0);
    }
}
