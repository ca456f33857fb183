#pragma once

#include "preview_model.h"
#include "recovery_slots.h"
#include "scheme_text.h"
#include "state_folder.h"  // the folder Open is given

#include <ctime>
#include <optional>
#include <string>
#include <vector>

// Colours a running editor has not saved, kept in its slot of the state folder (RecoverySlots) as
// an ordinary scheme file a person can open: the recovery file "recovery-N.col".
class RecoveryFile : private RecoverySlots {
public:
    // Colours an editor that no longer runs left behind, and when it wrote them.
    struct Left {
        SchemeText text;
        std::time_t written = 0;
    };

    using RecoverySlots::Trouble;

    // As RecoverySlots::Open.
    static std::optional<RecoveryFile> Open(const std::string& folder, Trouble& trouble);

    // What TakeOver found: the colours left, if any, the damaged files it set aside, and what it
    // left alone under a slot's name, this one's lock included (each named once).
    struct Found {
        std::optional<Left> left;
        std::vector<std::string> setAside;  // the paths they now have
        std::vector<std::string> leftAlone;
    };

    // A recovery file no running editor holds, this slot's own first, whose colours apply without
    // an error: it becomes this slot's (RecoverySlots::TakeOver). Any other, and one larger than a
    // scheme file can be, is damaged and set aside.
    Found TakeOver();

    // The model's colours written as this slot's recovery file (RecoverySlots::Keep).
    bool Keep(const PreviewModel& model);

    using RecoverySlots::kKeptDamaged;
    using RecoverySlots::Folder;
    using RecoverySlots::HasSlot;
    using RecoverySlots::HeldSince;
    using RecoverySlots::LastTrouble;
    using RecoverySlots::LeaveForLater;
    using RecoverySlots::Path;
    using RecoverySlots::Remove;

private:
    explicit RecoveryFile(RecoverySlots slots);
};
