#include "recovery_file.h"

#include "capture_scheme.h"
#include "command_error.h"
#include "open_scheme.h"
#include "system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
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
constexpr std::string_view kDamagedPrefix = "damaged-";

// Every name is opened relative to the folder's descriptor, never through a link, never waiting
// on a pipe, never taking a terminal.
constexpr int kNoSurprises = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

std::string SlotName(int slot, std::string_view extension)
{
    return std::string(kSlotPrefix) + std::to_string(slot) + std::string(extension);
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

bool Ours(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// The name's own status, a link not followed; errno set when there is none.
std::optional<struct stat> StatusOf(int folder, const std::string& name)
{
    struct stat status {};
    if (sys::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

// What a name of the folder stands for: nothing, a regular file of this account, anything else
// (which the editor leaves alone), or it cannot be told (errno says why).
enum class NameIs { Free, Ours, Other, Unknown };

NameIs WhatIs(int folder, const std::string& name)
{
    const std::optional<struct stat> status = StatusOf(folder, name);
    if (!status)
        return errno == ENOENT ? NameIs::Free : NameIs::Unknown;
    return Ours(*status) ? NameIs::Ours : NameIs::Other;
}

// The names in the folder.
std::vector<std::string> NamesIn(int folder)
{
    std::vector<std::string> names;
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

// A slot's lock as an attempt to take it left it.
struct SlotLock {
    enum class State { Held, Free, Busy, NotOurs, Failed };
    State state = State::Failed;
    int fd = -1;
    int error = 0;
    struct stat held {};
};

// The lock of a slot, held when nobody else holds it. With `create`, a missing lock is made and
// opened for writing; without, it is only looked at, and a missing one means a free slot (`Free`).
// Its last holder may have removed the file meanwhile: only a lock on the file that still bears
// the name counts.
SlotLock LockSlot(int folder, const std::string& name, bool create)
{
    using State = SlotLock::State;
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
            const std::optional<struct stat> status = made ? std::nullopt : StatusOf(folder, name);
            if (status && !Ours(*status))
                return {State::NotOurs};
            return {State::Failed, -1, error};
        }
        const auto fail = [&](State state, int error) {
            if (made)
                sys::unlinkat(folder, name.c_str(), 0);
            sys::close(fd);
            return SlotLock{state, -1, error};
        };
        SlotLock lock{State::Held, fd};
        if (sys::fstat(fd, &lock.held) != 0)
            return fail(State::Failed, errno);
        if (!Ours(lock.held))
            return fail(State::NotOurs, 0);
        if (sys::flock(fd, LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? fail(State::Busy, 0) : fail(State::Failed, errno);
        const std::optional<struct stat> named = StatusOf(folder, name);
        if (named && named->st_ino == lock.held.st_ino && named->st_dev == lock.held.st_dev)
            return lock;
        const int error = errno;
        sys::close(fd);
        if (!named && error != ENOENT)
            return {State::Failed, -1, error};
    }
    return {State::Failed, -1, EAGAIN};
}

// A lock taken only to look at or move a slot's file: it and its file go, unless it was free.
void ReleaseLock(int folder, const std::string& name, const SlotLock& lock)
{
    if (lock.state != SlotLock::State::Held)
        return;
    sys::unlinkat(folder, name.c_str(), 0);
    sys::close(lock.fd);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = sys::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The bytes written to a new file of the folder and renamed over the name, which is free or a file
// of this account: either the old bytes stay or the new ones are there, nothing beside them.
bool WriteFileIn(int folder, const std::string& name, std::string_view bytes, RecoveryFile::Trouble& trouble)
{
    const std::string fresh = "." + name + ".new";
    const auto failed = [&](int error, FailedOn on) {
        trouble = {error, on};
        sys::unlinkat(folder, fresh.c_str(), 0);
        return false;
    };
    // Left by this slot's editor when it died part way: it is this slot's, as the name is.
    if (const std::optional<struct stat> left = StatusOf(folder, fresh); left && Ours(*left))
        sys::unlinkat(folder, fresh.c_str(), 0);
    const int fd = sys::openat(folder, fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | kNoSurprises, 0600);
    if (fd < 0) {
        trouble = {errno, FailedOn::Folder};
        return false;
    }
    const bool written = WriteAll(fd, bytes) && sys::fsync(fd) == 0;
    const int writeError = errno;
    if (sys::close(fd) != 0 || !written)
        return failed(written ? errno : writeError, FailedOn::File);
    if (const NameIs target = WhatIs(folder, name); target == NameIs::Other || target == NameIs::Unknown)
        return failed(target == NameIs::Other ? EEXIST : errno, FailedOn::Folder);
    if (sys::renameat(folder, fresh.c_str(), folder, name.c_str()) != 0)
        return failed(errno, FailedOn::Folder);
    // Some file systems cannot sync a folder, and say so.
    if (sys::fsync(folder) != 0 && errno != EINVAL) {
        trouble = {errno, FailedOn::Folder};
        return false;
    }
    return true;
}

// What reading a slot's file gave. `ours`: a regular file of this account, or no file; anything
// else is not read. `readable`: its bytes could be read, so that colours that do not apply mean
// damage. `left`: its colours, as a scheme that applies without an error, and when it was written.
struct ReadFile {
    bool ours = false;
    bool readable = false;
    std::optional<RecoveryFile::Left> left;
};

ReadFile ReadSlotFile(int folder, const std::string& name)
{
    ReadFile read;
    const std::optional<struct stat> named = StatusOf(folder, name);
    read.ours = !named || Ours(*named);
    if (!named || !read.ours)
        return read;
    const int fd = sys::openat(folder, name.c_str(), O_RDONLY | kNoSurprises);
    if (fd < 0)
        return read;
    struct stat status {};
    std::string bytes;
    bool whole = sys::fstat(fd, &status) == 0 && Ours(status) && status.st_ino == named->st_ino;
    if (whole && static_cast<std::uintmax_t>(status.st_size) <= kSchemeFileLimit) {
        bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t size = 0;
        for (ssize_t got; size < bytes.size() && (got = sys::read(fd, bytes.data() + size, bytes.size() - size)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                whole = false;
                break;
            }
            size += static_cast<std::size_t>(got);
        }
        bytes.resize(size);
    }
    sys::close(fd);
    if (!whole)
        return read;
    read.readable = true;
    PreviewModel scratch;
    SchemeText text;
    try {
        if (OpenSchemeBytes(scratch, text, bytes) == OpenResult::Applied)
            read.left = RecoveryFile::Left{std::move(text), status.st_mtime};
    } catch (const CommandError&) {
    }
    return read;
}

// Moved out of the way under a name no other file has, for a person to look at: "damaged-", the
// time, the process and a count. Gives the new name, or nothing when it could not be moved.
std::optional<std::string> SetAside(int folder, const std::string& name)
{
    const std::string stamp = std::to_string(std::time(nullptr)) + "-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = std::string(kDamagedPrefix) + stamp + "-" + std::to_string(attempt) + ".col";
        if (!StatusOf(folder, aside) && errno == ENOENT) {
            if (sys::renameat(folder, name.c_str(), folder, aside.c_str()) != 0)
                return std::nullopt;
            return aside;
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

// Of the damaged files set aside, only the newest `kept` stay; only this account's files go.
void KeepNewestSetAside(int folder, int kept)
{
    std::vector<std::string> aside;
    for (std::string& name : NamesIn(folder)) {
        if (name.starts_with(kDamagedPrefix) && name.ends_with(kSchemeExtension))
            aside.push_back(std::move(name));
    }
    if (aside.size() <= static_cast<std::size_t>(kept))
        return;
    std::ranges::sort(aside, std::greater<>(), [](const std::string& name) { return std::pair(SetAsideAt(name), name); });
    for (auto old = aside.begin() + kept; old != aside.end(); ++old) {
        if (const std::optional<struct stat> status = StatusOf(folder, *old); status && Ours(*status))
            sys::unlinkat(folder, old->c_str(), 0);
    }
}

// Each folder of the path made where it is missing, private to the account.
int MakeFolders(const std::string& folder)
{
    fs::path made;
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (sys::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

// The folder made where it is missing and opened; -1 with `error` set when it cannot be.
int OpenFolder(const std::string& folder, int& error)
{
    if (folder.empty()) {
        error = ENOENT;
        return -1;
    }
    const int making = MakeFolders(folder);
    const int fd = sys::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        error = making ? making : errno;
    return fd;
}

bool Absolute(const char* path)
{
    return path && path[0] == '/';
}

} // namespace

std::string StateFolder()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); Absolute(state))
        return (fs::path(state) / "col-editor").string();
    const char* home = std::getenv("HOME");
    if (!Absolute(home)) {
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    if (!Absolute(home))
        return {};
    return (fs::path(home) / ".local" / "state" / "col-editor").string();
}

std::optional<RecoveryFile> RecoveryFile::Open(const std::string& folder, Trouble& trouble)
{
    int error = 0;
    const int fd = OpenFolder(folder, error);
    if (fd < 0) {
        trouble = {error, FailedOn::Folder};
        return std::nullopt;
    }
    RecoveryFile file(folder, fd);
    file.TakeSlot();
    trouble = file.trouble_;
    return file;
}

RecoveryFile::RecoveryFile(std::string folder, int folderFd)
    : folder_(std::move(folder))
    , folderFd_(folderFd)
{
}

RecoveryFile::RecoveryFile(RecoveryFile&& other) noexcept
    : folder_(std::move(other.folder_))
    , folderFd_(std::exchange(other.folderFd_, -1))
    , slot_(std::exchange(other.slot_, 0))
    , lock_(std::exchange(other.lock_, -1))
    , lockDevice_(other.lockDevice_)
    , lockInode_(other.lockInode_)
    , taken_{std::exchange(other.taken_.folder, -1), std::move(other.taken_.name)}
    , leftAlone_(std::move(other.leftAlone_))
    , trouble_(other.trouble_)
{
}

RecoveryFile::~RecoveryFile()
{
    GiveUpSlot();
    ForgetTaken();
    if (folderFd_ >= 0)
        sys::close(folderFd_);
}

void RecoveryFile::Take(int folder, std::string name)
{
    ForgetTaken();
    taken_ = {::fcntl(folder, F_DUPFD_CLOEXEC, 0), std::move(name)};
}

void RecoveryFile::ForgetTaken()
{
    if (taken_.folder >= 0)
        sys::close(taken_.folder);
    taken_ = {};
}

std::string RecoveryFile::Path() const
{
    return HasSlot() ? (fs::path(folder_) / SlotName(slot_, kSchemeExtension)).string() : std::string();
}

void RecoveryFile::LeaveAlone(const std::string& name)
{
    const std::string path = (fs::path(folder_) / name).string();
    if (std::ranges::find(leftAlone_, path) == leftAlone_.end())
        leftAlone_.push_back(path);
}

// The first slot that is free and whose files are this account's or none: its lock
// taken and naming this process. The slots that cannot be taken are passed over; the last
// failure is the trouble when none can.
bool RecoveryFile::TakeSlot()
{
    using State = SlotLock::State;
    std::optional<Trouble> failed;
    for (int slot = 1; slot <= kMostSlots; ++slot) {
        const std::string lockName = SlotName(slot, kLockExtension);
        const SlotLock lock = LockSlot(folderFd_, lockName, true);
        if (lock.state == State::NotOurs)
            LeaveAlone(lockName);
        if (lock.state == State::Failed)
            failed = Trouble{lock.error, FailedOn::Folder};
        if (lock.state != State::Held)
            continue;
        const std::string fileName = SlotName(slot, kSchemeExtension);
        if (const NameIs file = WhatIs(folderFd_, fileName); file == NameIs::Other || file == NameIs::Unknown) {
            if (file == NameIs::Other)
                LeaveAlone(fileName);
            else
                failed = Trouble{errno, FailedOn::Folder};
            ReleaseLock(folderFd_, lockName, lock);
            continue;
        }
        const std::string holder = std::to_string(::getpid()) + "\n";
        if (sys::ftruncate(lock.fd, 0) != 0 || !WriteAll(lock.fd, holder)) {
            failed = Trouble{errno, FailedOn::File};
            ReleaseLock(folderFd_, lockName, lock);
            continue;
        }
        slot_ = slot;
        lock_ = lock.fd;
        lockDevice_ = lock.held.st_dev;
        lockInode_ = lock.held.st_ino;
        return true;
    }
    trouble_ = failed.value_or(Trouble{EBUSY, FailedOn::Folder});
    return false;
}

// The lock goes with the slot, unless the name now stands for another file.
void RecoveryFile::GiveUpSlot()
{
    if (lock_ < 0)
        return;
    const std::string lockName = SlotName(slot_, kLockExtension);
    if (const std::optional<struct stat> named = StatusOf(folderFd_, lockName);
        named && named->st_dev == lockDevice_ && named->st_ino == lockInode_)
        sys::unlinkat(folderFd_, lockName.c_str(), 0);
    sys::close(std::exchange(lock_, -1));
    slot_ = 0;
}

// The lock this editor holds still bears the slot's name in the folder the path now leads to.
bool RecoveryFile::StillOurs() const
{
    struct stat named {};
    const std::string lockPath = (fs::path(folder_) / SlotName(slot_, kLockExtension)).string();
    return sys::lstat(lockPath.c_str(), &named) == 0 && named.st_dev == lockDevice_ && named.st_ino == lockInode_;
}

// The folder the path leads to now, made again when it is gone, and a slot in it.
bool RecoveryFile::TakeFreshSlot()
{
    // Until colours are kept in the fresh slot, those of the slot given up are what a crash leaves.
    if (const std::string own = SlotName(slot_, kSchemeExtension); WhatIs(folderFd_, own) == NameIs::Ours)
        Take(folderFd_, own);
    GiveUpSlot();
    int error = 0;
    const int fd = OpenFolder(folder_, error);
    if (fd < 0) {
        trouble_ = {error, FailedOn::Folder};
        return false;
    }
    // A folder moved away is left as it is: its file is no longer what a crash leaves.
    struct stat was {}, now {};
    if (sys::fstat(folderFd_, &was) == 0 && sys::fstat(fd, &now) == 0 && (was.st_dev != now.st_dev || was.st_ino != now.st_ino))
        ForgetTaken();
    sys::close(std::exchange(folderFd_, fd));
    return TakeSlot();
}

RecoveryFile::Found RecoveryFile::TakeOver()
{
    using State = SlotLock::State;
    std::vector<int> slots;
    for (const std::string& name : NamesIn(folderFd_)) {
        if (const std::optional<int> slot = SlotOf(name); slot && *slot != slot_)
            slots.push_back(*slot);
    }
    std::ranges::sort(slots);
    if (HasSlot())
        slots.insert(slots.begin(), slot_);

    Found found;
    bool setAside = false;
    for (const int slot : slots) {
        const std::string lockName = SlotName(slot, kLockExtension);
        SlotLock lock{State::Held, lock_};
        if (slot != slot_) {
            lock = LockSlot(folderFd_, lockName, HasSlot());
            // A lock no editor of this account can hold holds nothing: its slot is looked at.
            if (lock.state == State::NotOurs)
                LeaveAlone(lockName);
            if (lock.state == State::Busy || lock.state == State::Failed)
                continue;  // its editor runs, or it cannot be told
        }

        const std::string name = SlotName(slot, kSchemeExtension);
        ReadFile read = ReadSlotFile(folderFd_, name);
        if (!read.ours) {
            LeaveAlone(name);
        } else if (read.left) {
            found.left = std::move(read.left);
            if (slot != slot_ && (!HasSlot() || sys::renameat(folderFd_, name.c_str(), folderFd_, SlotName(slot_, kSchemeExtension).c_str()) != 0))
                Take(folderFd_, name);
        } else if (read.readable && HasSlot()) {
            if (std::optional<std::string> aside = SetAside(folderFd_, name)) {
                found.setAside.push_back((fs::path(folder_) / *aside).string());
                setAside = true;
            }
        }
        if (slot != slot_)
            ReleaseLock(folderFd_, lockName, lock);
        if (found.left)
            break;
    }
    if (setAside)
        KeepNewestSetAside(folderFd_, kKeptDamaged);
    found.leftAlone = leftAlone_;
    return found;
}

bool RecoveryFile::LeaveForLater()
{
    // Still under the name of a slot no editor holds: the next start finds it there.
    if (!taken_.name.empty() || !HasSlot()) {
        ForgetTaken();
        return true;
    }
    const std::string own = SlotName(slot_, kSchemeExtension);
    for (int slot = 1; slot <= kMostSlots; ++slot) {
        if (slot == slot_)
            continue;
        const std::string lockName = SlotName(slot, kLockExtension);
        const SlotLock lock = LockSlot(folderFd_, lockName, true);
        if (lock.state != SlotLock::State::Held)
            continue;
        const std::string name = SlotName(slot, kSchemeExtension);
        const bool moved = !StatusOf(folderFd_, name) && errno == ENOENT
            && sys::renameat(folderFd_, own.c_str(), folderFd_, name.c_str()) == 0;
        ReleaseLock(folderFd_, lockName, lock);
        if (moved)
            return true;
    }
    return false;
}

bool RecoveryFile::Keep(const PreviewModel& model)
{
    if (!HasSlot())
        return false;
    if (!StillOurs() && !TakeFreshSlot())
        return false;
    const std::string bytes = JoinLines(CaptureScheme(model, kRecoveredName));
    const std::string own = SlotName(slot_, kSchemeExtension);
    if (WhatIs(folderFd_, own) == NameIs::Other) {
        // Something else took the name: it stays as it is, and the colours go to another slot,
        // which passes this one over.
        LeaveAlone(own);
        GiveUpSlot();
        if (!TakeSlot())
            return false;
    }
    if (!WriteFileIn(folderFd_, SlotName(slot_, kSchemeExtension), bytes, trouble_))
        return false;
    // The colours taken over are in the slot's own file now.
    // The colours answered for elsewhere are in the slot's own file now, unless that is the file.
    if (!taken_.name.empty()) {
        const std::optional<struct stat> taken = StatusOf(taken_.folder, taken_.name);
        const std::optional<struct stat> kept = StatusOf(folderFd_, SlotName(slot_, kSchemeExtension));
        const bool same = taken && kept && taken->st_dev == kept->st_dev && taken->st_ino == kept->st_ino;
        if (same || !taken || !Ours(*taken) || sys::unlinkat(taken_.folder, taken_.name.c_str(), 0) == 0)
            ForgetTaken();
    }
    return true;
}

bool RecoveryFile::Remove()
{
    bool removed = true;
    const auto remove = [&](int folder, const std::string& name) {
        if (name.empty())
            return;
        const NameIs file = WhatIs(folder, name);
        if (file == NameIs::Ours && sys::unlinkat(folder, name.c_str(), 0) == 0)
            return;
        if (file == NameIs::Unknown || (file == NameIs::Ours && errno != ENOENT)) {
            trouble_ = {errno, FailedOn::Folder};
            removed = false;
        }
    };
    if (HasSlot())
        remove(folderFd_, SlotName(slot_, kSchemeExtension));
    remove(taken_.folder, taken_.name);
    if (removed)
        ForgetTaken();
    return removed;
}

std::optional<std::time_t> RecoveryFile::HeldSince() const
{
    const Taken own{folderFd_, HasSlot() ? SlotName(slot_, kSchemeExtension) : std::string()};
    for (const Taken& held : {own, taken_}) {
        if (held.name.empty())
            continue;
        if (const std::optional<struct stat> status = StatusOf(held.folder, held.name); status && Ours(*status))
            return status->st_mtime;
    }
    return std::nullopt;
}
