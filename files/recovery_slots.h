#pragma once

#include "failure_cause.h"

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bytes a running editor has not saved, kept in a folder of its own (StateFolder) so that a
// crash, a kill or a power loss does not take them. Every running editor holds a slot of its own:
// the recovery file "recovery-N.col" and beside it the lock "recovery-N.lock", which names the
// editor's process and is held while the editor runs. A lock that nobody holds, left by an editor
// that died, does not count.
// The folder is the editor's own: a slot's files are used only when they are regular files of the
// running account, opened through the folder without following a link. Anything else under a
// slot's name (a link, another account's file, a pipe, a folder) is never read or written, and
// its slot is passed over.
class RecoverySlots {
public:
    // Why bytes could not be kept: the failed call's errno, and what it was made on.
    using Trouble = FailedCall;

    // Opens the folder, making it first, and takes the first slot that is free and can be written.
    // Nothing when the folder can be neither made nor opened. Without a slot to take (a folder
    // that cannot be written, a full disk), the slots still find and offer what was left, but
    // keep nothing. `trouble` says why either happened.
    static std::optional<RecoverySlots> Open(const std::string& folder, Trouble& trouble);

    RecoverySlots(RecoverySlots&& other) noexcept;
    RecoverySlots& operator=(RecoverySlots&&) = delete;
    RecoverySlots(const RecoverySlots&) = delete;
    RecoverySlots& operator=(const RecoverySlots&) = delete;
    // Gives the slot up. The recovery file stays when there is one: the bytes in it are unsaved.
    ~RecoverySlots();

    bool HasSlot() const { return slot_ > 0; }

    // Whether the bytes of a recovery file, written at the given time, are worth offering; the
    // files it turns down are damaged.
    using Offer = std::function<bool(const std::string& bytes, std::time_t written)>;

    // What TakeOver found: the damaged files it set aside, and what it left alone under a slot's
    // name, this one's lock included (each named once).
    struct Found {
        std::vector<std::string> setAside;  // the paths they now have
        std::vector<std::string> leftAlone;
    };

    // A recovery file no running editor holds, this slot's own first, until `offer` takes one: it
    // becomes this slot's, so that Keep and Remove act on it. A file `offer` turns down, or one
    // larger than `mostBytes`, is damaged: it is set aside under a name of its own
    // ("damaged-...col") and the next one looked at; of the files set aside, the newest
    // kKeptDamaged stay.
    Found TakeOver(std::size_t mostBytes, const Offer& offer);
    static constexpr int kKeptDamaged = 3;

    // The bytes taken over, neither taken back nor let go, go to a slot no running editor holds,
    // for the next start to offer; this slot starts empty. False when no slot was free.
    bool LeaveForLater();

    // The bytes written as this slot's recovery file, through a new file and a rename, so that the
    // file holds either its old bytes or the new ones. A slot whose folder was removed or replaced
    // meanwhile, or whose file's name something else has taken, is given up for a fresh one first.
    // False, with LastTrouble saying why, when they could not be written.
    bool Keep(std::string_view bytes);
    // Nothing unsaved: the recovery file goes, and a file taken over with it. False when it stays.
    bool Remove();

    // When the bytes a crash would leave were written: this slot's recovery file, or the file
    // taken over where it could not be moved. Nothing when there is none.
    std::optional<std::time_t> HeldSince() const;
    const Trouble& LastTrouble() const { return trouble_; }
    const std::string& Folder() const { return folder_; }
    // This slot's recovery file; empty without a slot.
    std::string Path() const;

private:
    RecoverySlots(std::string folder, int folderFd);

    bool TakeSlot();
    void GiveUpSlot();
    bool StillOurs() const;
    bool TakeFreshSlot();
    void LeaveAlone(const std::string& name);

    std::string folder_;
    int folderFd_;  // the folder as opened, -1 once moved from
    int slot_ = 0;  // 0 without a slot
    int lock_ = -1;
    dev_t lockDevice_ = 0;
    ino_t lockInode_ = 0;
    // Bytes this editor answers for under another name than its slot's: a file taken over but
    // left under another slot's name, or its own file when it had to give its slot up. With the
    // folder it lies in, which need not be the one the slot is in now.
    struct Taken {
        int folder = -1;
        std::string name;
    };
    void Take(int folder, std::string name);
    void ForgetTaken();
    Taken taken_;
    std::vector<std::string> leftAlone_;
    Trouble trouble_;
};
