#include "recovery_slots.h"

#include "damaged_files.h"
#include "folder_entries.h"
#include "own_file_bytes.h"
#include "slot_lock.h"
#include "state_folder.h"
#include "system_calls.h"
#include "write_all.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr int kMostSlots = 64;
constexpr std::string_view kSlotPrefix = "recovery-";
constexpr std::string_view kFileExtension = ".col";
constexpr std::string_view kLockExtension = ".lock";

std::string SlotName(int slot, std::string_view extension)
{
    return std::string(kSlotPrefix) + std::to_string(slot) + std::string(extension);
}

// The slot a recovery file's name gives, if it is one.
std::optional<int> SlotOf(std::string_view name)
{
    if (!name.starts_with(kSlotPrefix) || !name.ends_with(kFileExtension))
        return std::nullopt;
    name.remove_prefix(kSlotPrefix.size());
    name.remove_suffix(kFileExtension.size());
    int slot = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
    if (error != std::errc() || end != name.data() + name.size() || slot < 1)
        return std::nullopt;
    return slot;
}

} // namespace

std::optional<RecoverySlots> RecoverySlots::Open(const std::string& folder, Trouble& trouble)
{
    int error = 0;
    const int fd = OpenMadeFolder(folder, error);
    if (fd < 0) {
        trouble = {error, FailedOn::Folder};
        return std::nullopt;
    }
    RecoverySlots slots(folder, fd);
    slots.TakeSlot();
    trouble = slots.trouble_;
    return slots;
}

RecoverySlots::RecoverySlots(std::string folder, int folderFd)
    : folder_(std::move(folder))
    , folderFd_(folderFd)
{
}

RecoverySlots::RecoverySlots(RecoverySlots&& other) noexcept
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

RecoverySlots::~RecoverySlots()
{
    GiveUpSlot();
    ForgetTaken();
    if (folderFd_ >= 0)
        sys::close(folderFd_);
}

void RecoverySlots::Take(int folder, std::string name)
{
    ForgetTaken();
    taken_ = {::fcntl(folder, F_DUPFD_CLOEXEC, 0), std::move(name)};
}

void RecoverySlots::ForgetTaken()
{
    if (taken_.folder >= 0)
        sys::close(taken_.folder);
    taken_ = {};
}

std::string RecoverySlots::Path() const
{
    return HasSlot() ? (fs::path(folder_) / SlotName(slot_, kFileExtension)).string() : std::string();
}

void RecoverySlots::LeaveAlone(const std::string& name)
{
    const std::string path = (fs::path(folder_) / name).string();
    if (std::ranges::find(leftAlone_, path) == leftAlone_.end())
        leftAlone_.push_back(path);
}

// The first slot that is free and whose files are this account's or none: its lock
// taken and naming this process. The slots that cannot be taken are passed over; the last
// failure is the trouble when none can.
bool RecoverySlots::TakeSlot()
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
        const std::string fileName = SlotName(slot, kFileExtension);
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
void RecoverySlots::GiveUpSlot()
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
bool RecoverySlots::StillOurs() const
{
    struct stat named {};
    const std::string lockPath = (fs::path(folder_) / SlotName(slot_, kLockExtension)).string();
    return sys::lstat(lockPath.c_str(), &named) == 0 && named.st_dev == lockDevice_ && named.st_ino == lockInode_;
}

// The folder the path leads to now, made again when it is gone, and a slot in it.
bool RecoverySlots::TakeFreshSlot()
{
    // Until bytes are kept in the fresh slot, those of the slot given up are what a crash leaves.
    if (const std::string own = SlotName(slot_, kFileExtension); WhatIs(folderFd_, own) == NameIs::Ours)
        Take(folderFd_, own);
    GiveUpSlot();
    int error = 0;
    const int fd = OpenMadeFolder(folder_, error);
    if (fd < 0) {
        trouble_ = {error, FailedOn::Folder};
        return false;
    }
    // A folder moved away is left as it is: its file is no longer what a crash leaves.
    struct stat was {}, now {};
    if (sys::fstat(folderFd_, &was) == 0 && sys::fstat(fd, &now) == 0 && !SameFile(was, now))
        ForgetTaken();
    sys::close(std::exchange(folderFd_, fd));
    return TakeSlot();
}

RecoverySlots::Found RecoverySlots::TakeOver(std::size_t mostBytes, const Offer& offer)
{
    using State = SlotLock::State;
    using Outcome = OwnFileRead::Outcome;
    std::vector<int> slots;
    for (const std::string& name : NamesIn(folderFd_)) {
        if (const std::optional<int> slot = SlotOf(name); slot && *slot != slot_)
            slots.push_back(*slot);
    }
    std::ranges::sort(slots);
    if (HasSlot())
        slots.insert(slots.begin(), slot_);

    Found found;
    bool offered = false;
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

        const std::string name = SlotName(slot, kFileExtension);
        const OwnFileRead read = ReadOwnFile(folderFd_, name, mostBytes);
        offered = read.outcome == Outcome::Read && offer(read.bytes, read.written);
        if (read.outcome == Outcome::NotOurs) {
            LeaveAlone(name);
        } else if (offered) {
            if (slot != slot_ && (!HasSlot() || sys::renameat(folderFd_, name.c_str(), folderFd_, SlotName(slot_, kFileExtension).c_str()) != 0))
                Take(folderFd_, name);
        } else if ((read.outcome == Outcome::Read || read.outcome == Outcome::TooLarge) && HasSlot()) {
            if (std::optional<std::string> aside = SetAside(folderFd_, name))
                found.setAside.push_back((fs::path(folder_) / *aside).string());
        }
        if (slot != slot_)
            ReleaseLock(folderFd_, lockName, lock);
        if (offered)
            break;
    }
    if (!found.setAside.empty())
        KeepNewestSetAside(folderFd_, kKeptDamaged);
    found.leftAlone = leftAlone_;
    return found;
}

bool RecoverySlots::LeaveForLater()
{
    // Still under the name of a slot no editor holds: the next start finds it there.
    if (!taken_.name.empty() || !HasSlot()) {
        ForgetTaken();
        return true;
    }
    const std::string own = SlotName(slot_, kFileExtension);
    for (int slot = 1; slot <= kMostSlots; ++slot) {
        if (slot == slot_)
            continue;
        const std::string lockName = SlotName(slot, kLockExtension);
        const SlotLock lock = LockSlot(folderFd_, lockName, true);
        if (lock.state != SlotLock::State::Held)
            continue;
        const std::string name = SlotName(slot, kFileExtension);
        const bool moved = !StatusOf(folderFd_, name) && errno == ENOENT
            && sys::renameat(folderFd_, own.c_str(), folderFd_, name.c_str()) == 0;
        ReleaseLock(folderFd_, lockName, lock);
        if (moved)
            return true;
    }
    return false;
}

bool RecoverySlots::Keep(std::string_view bytes)
{
    if (!HasSlot())
        return false;
    if (!StillOurs() && !TakeFreshSlot())
        return false;
    const std::string own = SlotName(slot_, kFileExtension);
    if (WhatIs(folderFd_, own) == NameIs::Other) {
        // Something else took the name: it stays as it is, and the bytes go to another slot,
        // which passes this one over.
        LeaveAlone(own);
        GiveUpSlot();
        if (!TakeSlot())
            return false;
    }
    if (!ReplaceOwnFile(folderFd_, SlotName(slot_, kFileExtension), bytes, trouble_))
        return false;
    // The bytes answered for elsewhere are in the slot's own file now, unless that is the file.
    if (!taken_.name.empty()) {
        const std::optional<struct stat> taken = StatusOf(taken_.folder, taken_.name);
        const std::optional<struct stat> kept = StatusOf(folderFd_, SlotName(slot_, kFileExtension));
        const bool same = taken && kept && SameFile(*taken, *kept);
        if (same || !taken || !IsOwnFile(*taken) || sys::unlinkat(taken_.folder, taken_.name.c_str(), 0) == 0)
            ForgetTaken();
    }
    return true;
}

bool RecoverySlots::Remove()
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
        remove(folderFd_, SlotName(slot_, kFileExtension));
    remove(taken_.folder, taken_.name);
    if (removed)
        ForgetTaken();
    return removed;
}

std::optional<std::time_t> RecoverySlots::HeldSince() const
{
    const Taken own{folderFd_, HasSlot() ? SlotName(slot_, kFileExtension) : std::string()};
    for (const Taken& held : {own, taken_}) {
        if (held.name.empty())
            continue;
        if (const std::optional<struct stat> status = StatusOf(held.folder, held.name); status && IsOwnFile(*status))
            return status->st_mtime;
    }
    return std::nullopt;
}
