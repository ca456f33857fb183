#include "recovery_file.h"

#include "capture_scheme.h"
#include "command_error.h"
#include "file_bytes.h"
#include "open_scheme.h"
#include "system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMostSlots = 64;
constexpr std::string_view kSlotPrefix = "recovery-";
constexpr std::string_view kSchemeExtension = ".col";
constexpr std::string_view kLockExtension = ".lock";
constexpr std::string_view kRecoveredName = "recovered";

std::string SlotPath(const std::string& folder, int slot, std::string_view extension)
{
    return (fs::path(folder) / (std::string(kSlotPrefix) + std::to_string(slot) + std::string(extension))).string();
}

// The slot a recovery file's name gives, if it is one.
std::optional<int> SlotOf(std::string_view name)
{
    if (!name.starts_with(kSlotPrefix) || !name.ends_with(kSchemeExtension))
        return std::nullopt;
    name.remove_prefix(kSlotPrefix.size());
    name.remove_suffix(kSchemeExtension.size());
    int slot = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
    if (error != std::errc() || end != name.data() + name.size() || slot < 1)
        return std::nullopt;
    return slot;
}

std::string Failure(std::string_view what, const std::string& path, int error)
{
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// The lock of a slot, held when nobody else holds it; -1 when somebody does or it cannot be made
// (`error` then says why). Its last holder may have removed the file meanwhile: only a lock on the
// file that still bears the name counts.
int TakeLock(const std::string& path, int& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = sys::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            error = errno;
            return -1;
        }
        if (sys::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = 0;
            sys::close(fd);
            return -1;
        }
        struct stat held {}, named {};
        if (sys::fstat(fd, &held) == 0 && sys::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino
            && held.st_dev == named.st_dev)
            return fd;
        sys::close(fd);
    }
    error = EAGAIN;
    return -1;
}

void ReleaseLock(const std::string& path, int fd)
{
    sys::unlink(path.c_str());
    sys::close(fd);
}

// The file's colours as a scheme that applies without an error; nothing when it is damaged.
std::optional<SchemeText> ReadScheme(const std::string& path)
{
    PreviewModel scratch;
    SchemeText text;
    try {
        if (OpenSchemeFile(scratch, text, path) == OpenResult::Applied)
            return text;
    } catch (const CommandError&) {
    }
    return std::nullopt;
}

constexpr std::string_view kDamagedPrefix = "damaged-";

// Moved out of the way under a name no other file has, for a person to look at: "damaged-", the
// time, the process and a count. Gives the new path, or nothing when it could not be moved.
std::optional<std::string> SetAside(const std::string& folder, const std::string& path)
{
    const std::string stamp = std::to_string(std::time(nullptr)) + "-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path aside = fs::path(folder) / (std::string(kDamagedPrefix) + stamp + "-" + std::to_string(attempt) + ".col");
        if (sys::access(aside.c_str(), F_OK) != 0) {
            if (sys::rename(path.c_str(), aside.c_str()) != 0)
                return std::nullopt;
            return aside.string();
        }
    }
    return std::nullopt;
}

// When a file set aside was set aside, from its name; 0 for a name of another form.
long long SetAsideAt(std::string_view name)
{
    name.remove_prefix(std::min(name.size(), kDamagedPrefix.size()));
    long long seconds = 0;
    std::from_chars(name.data(), name.data() + name.size(), seconds);
    return seconds;
}

// Of the damaged files set aside, only the newest `kept` stay; a folder set aside goes only when empty.
void KeepNewestSetAside(const std::string& folder, int kept)
{
    std::vector<fs::path> aside;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kDamagedPrefix) && name.ends_with(kSchemeExtension))
            aside.push_back(entry.path());
    }
    if (aside.size() <= static_cast<std::size_t>(kept))
        return;
    std::ranges::sort(aside, std::greater<>(), [](const fs::path& path) {
        return std::pair(SetAsideAt(path.filename().string()), path.filename().string());
    });
    for (auto old = aside.begin() + kept; old != aside.end(); ++old)
        fs::remove(*old, error);
}

} // namespace

std::string StateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && fs::path(state).is_absolute())
        return (fs::path(state) / "col-editor").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : "") / ".local" / "state" / "col-editor").string();
}

std::optional<RecoveryFile> RecoveryFile::Open(const std::string& folder, std::string& why)
{
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        why = Failure("cannot make", folder, made.value());
        return std::nullopt;
    }
    for (int slot = 1; slot <= kMostSlots; ++slot) {
        const std::string lockPath = SlotPath(folder, slot, kLockExtension);
        int error = 0;
        const int lock = TakeLock(lockPath, error);
        if (lock >= 0) {
            const std::string holder = std::to_string(::getpid()) + "\n";
            if (sys::ftruncate(lock, 0) == 0 && sys::write(lock, holder.data(), holder.size()) == static_cast<ssize_t>(holder.size()))
                return RecoveryFile(folder, slot, lock);
            why = Failure("cannot write", lockPath, errno);
            ReleaseLock(lockPath, lock);
            return std::nullopt;
        }
        if (error != 0) {
            why = Failure("cannot write", lockPath, error);
            return std::nullopt;
        }
    }
    why = "every recovery slot in " + folder + " is held by a running editor";
    return std::nullopt;
}

RecoveryFile::RecoveryFile(std::string folder, int slot, int lock)
    : folder_(std::move(folder))
    , slot_(slot)
    , lock_(lock)
    , path_(SlotPath(folder_, slot_, kSchemeExtension))
{
}

RecoveryFile::RecoveryFile(RecoveryFile&& other) noexcept
    : folder_(std::move(other.folder_))
    , slot_(other.slot_)
    , lock_(std::exchange(other.lock_, -1))
    , path_(std::move(other.path_))
{
}

RecoveryFile::~RecoveryFile()
{
    if (lock_ >= 0)
        ReleaseLock(SlotPath(folder_, slot_, kLockExtension), lock_);
}

RecoveryFile::Found RecoveryFile::TakeOver()
{
    std::vector<int> slots{slot_};
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (const std::optional<int> slot = SlotOf(entry.path().filename().string()); slot && *slot != slot_)
            slots.push_back(*slot);
    }
    std::sort(slots.begin() + 1, slots.end());

    Found found;
    for (const int slot : slots) {
        const std::string path = SlotPath(folder_, slot, kSchemeExtension);
        const std::string lockPath = SlotPath(folder_, slot, kLockExtension);
        int lockError = 0;
        const int lock = slot == slot_ ? -1 : TakeLock(lockPath, lockError);
        if (slot != slot_ && lock < 0)
            continue;  // its editor runs

        struct stat status {};
        if (sys::lstat(path.c_str(), &status) == 0) {
            if (std::optional<SchemeText> text = ReadScheme(path)) {
                found.left = Left{std::move(*text), status.st_mtime};
                if (slot != slot_)
                    sys::rename(path.c_str(), path_.c_str());
            } else if (std::optional<std::string> aside = SetAside(folder_, path)) {
                found.setAside.push_back(std::move(*aside));
            }
        }
        if (lock >= 0)
            ReleaseLock(lockPath, lock);
        if (found.left)
            break;
    }
    if (!found.setAside.empty())
        KeepNewestSetAside(folder_, kKeptDamaged);
    return found;
}

bool RecoveryFile::LeaveForLater()
{
    for (int slot = 1; slot <= kMostSlots; ++slot) {
        if (slot == slot_)
            continue;
        const std::string lockPath = SlotPath(folder_, slot, kLockExtension);
        int error = 0;
        const int lock = TakeLock(lockPath, error);
        if (lock < 0)
            continue;
        const std::string path = SlotPath(folder_, slot, kSchemeExtension);
        struct stat status {};
        const bool moved = sys::lstat(path.c_str(), &status) != 0 && errno == ENOENT && sys::rename(path_.c_str(), path.c_str()) == 0;
        ReleaseLock(lockPath, lock);
        if (moved)
            return true;
    }
    return false;
}

bool RecoveryFile::Keep(const PreviewModel& model)
{
    return ReplaceFileBytes(path_, JoinLines(CaptureScheme(model, kRecoveredName))) == ReplaceOutcome::Written;
}

void RecoveryFile::Remove()
{
    sys::unlink(path_.c_str());
}
