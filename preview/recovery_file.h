#pragma once

#include "failure_cause.h"
#include "preview_model.h"
#include "scheme_text.h"

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// Where the editor keeps what must outlive it: $XDG_STATE_HOME/col-editor when that is an absolute
// path, else ~/.local/state/col-editor, the home folder taken from the account when HOME is unset
// or not absolute. Empty when no absolute folder can be found: never one relative to wherever the
// editor was started.
std::string StateFolder();

// Colours a running editor has not saved, kept in the state folder so that a crash, a kill or a
// power loss does not take them. Every running editor holds a slot of its own: the recovery file
// "recovery-N.col", an ordinary scheme file a person can open, and beside it the lock
// "recovery-N.lock", which names the editor's process and is held while the editor runs. A lock
// that nobody holds, left by an editor that died, does not count.
// The folder is the editor's own: a slot's files are used only when they are regular files of the
// running account, opened through the folder without following a link. Anything else under a
// slot's name (a link, another account's file, a pipe, a folder) is never read or written, and
// its slot is passed over.
class RecoveryFile {
public:
    // Colours an editor that no longer runs left behind, and when it wrote them.
    struct Left {
        SchemeText text;
        std::time_t written = 0;
    };

    // Why colours could not be kept: the failed call's errno, and what it was made on.
    struct Trouble {
        int error = 0;
        FailedOn on = FailedOn::Folder;
    };

    // Opens the folder, making it first, and takes the first slot that is free and can be written.
    // Nothing when the folder can be neither made nor opened. Without a slot to take (a folder
    // that cannot be written, a full disk), the file still finds and offers what was left, but
    // keeps nothing. `trouble` says why either happened.
    static std::optional<RecoveryFile> Open(const std::string& folder, Trouble& trouble);

    RecoveryFile(RecoveryFile&& other) noexcept;
    RecoveryFile& operator=(RecoveryFile&&) = delete;
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;
    // Gives the slot up. The recovery file stays when there is one: the colours in it are unsaved.
    ~RecoveryFile();

    bool HasSlot() const { return slot_ > 0; }

    // What TakeOver found: the colours left, if any, the damaged files it set aside, and what it
    // left alone under a slot's name, this one's lock included (each named once).
    struct Found {
        std::optional<Left> left;
        std::vector<std::string> setAside;  // the paths they now have
        std::vector<std::string> leftAlone;
    };

    // A recovery file no running editor holds, this slot's own first: it becomes this slot's, so
    // that Keep and Remove act on it. A damaged one is set aside under a name of its own
    // ("damaged-...col") and the next one looked at; of the files set aside, the newest
    // kKeptDamaged stay.
    Found TakeOver();
    static constexpr int kKeptDamaged = 3;

    // The colours taken over, neither taken back nor let go, go to a slot no running editor holds,
    // for the next start to offer; this slot starts empty. False when no slot was free.
    bool LeaveForLater();

    // The model's colours written as this slot's recovery file, through a new file and a rename,
    // so that the file holds either its old colours or the new ones. A slot whose folder was
    // removed or replaced meanwhile, or whose file's name something else has taken, is given up
    // for a fresh one first. False, with LastTrouble saying why, when they could not be written.
    bool Keep(const PreviewModel& model);
    // Nothing unsaved: the recovery file goes, and a file taken over with it. False when it stays.
    bool Remove();

    // When the colours a crash would leave were written: this slot's recovery file, or the file
    // taken over where it could not be moved. Nothing when there is none.
    std::optional<std::time_t> HeldSince() const;
    const Trouble& LastTrouble() const { return trouble_; }
    const std::string& Folder() const { return folder_; }
    // This slot's recovery file; empty without a slot.
    std::string Path() const;

private:
    RecoveryFile(std::string folder, int folderFd);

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
    // Colours this editor answers for under another name than its slot's: a file taken over but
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
