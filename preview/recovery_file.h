#pragma once

#include "preview_model.h"
#include "scheme_text.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// Where the editor keeps what must outlive it: $XDG_STATE_HOME/col-editor, or
// ~/.local/state/col-editor when that is unset or not an absolute path.
std::string StateFolder();

// Colours a running editor has not saved, kept in the state folder so that a crash, a kill or a
// power loss does not take them. Every running editor holds a slot of its own: the recovery file
// "recovery-N.col", an ordinary scheme file a person can open, and beside it the lock
// "recovery-N.lock", which names the editor's process and is held while the editor runs. A lock
// that nobody holds, left by an editor that died, does not count.
class RecoveryFile {
public:
    // Colours an editor that no longer runs left behind, and when it wrote them.
    struct Left {
        SchemeText text;
        std::time_t written = 0;
    };

    // Takes the first free slot, making the folder first. Nothing when the folder cannot be
    // written; `why` then says what failed.
    static std::optional<RecoveryFile> Open(const std::string& folder, std::string& why);

    RecoveryFile(RecoveryFile&& other) noexcept;
    RecoveryFile& operator=(RecoveryFile&&) = delete;
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;
    // Gives the slot up. The recovery file stays when there is one: the colours in it are unsaved.
    ~RecoveryFile();

    // What TakeOver found: the colours left, if any, and the damaged files it set aside.
    struct Found {
        std::optional<Left> left;
        std::vector<std::string> setAside;  // the paths they now have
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

    // The model's colours written as this slot's recovery file, through a temporary file and a
    // rename; false when they could not be.
    bool Keep(const PreviewModel& model);
    // Nothing unsaved: the recovery file goes.
    void Remove();

    const std::string& Path() const { return path_; }

private:
    RecoveryFile(std::string folder, int slot, int lock);

    std::string folder_;
    int slot_;
    int lock_;  // the open lock file, -1 once moved from
    std::string path_;
};
