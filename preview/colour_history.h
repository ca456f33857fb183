#pragma once

#include "colour_group.h"
#include "preview_model.h"
#include "tcolor.h"

#include <array>
#include <cstddef>
#include <deque>

// The 38 group colours: all a step of the history has to remember, since every other colour
// of the preview is fixed and all members of a group hold one colour.
using GroupColours = std::array<TColor, kColourGroupCount>;

GroupColours TakeGroupColours(const PreviewModel& model);
void RestoreGroupColours(PreviewModel& model, const GroupColours& colours);

// Undo and redo of the preview's colours. It begins with the colours of its creation; each
// recorded change of any group is one step. Recording after an undo drops what could have been
// redone; beyond `depth` steps the oldest goes.
// It also knows whether the colours are unsaved: they are saved while they equal the last ones
// the user can get back elsewhere, which are those of its creation until marked otherwise.
class ColourHistory {
public:
    static constexpr std::size_t kDefaultDepth = 1000;

    explicit ColourHistory(const PreviewModel& start, std::size_t depth = kDefaultDepth);

    // A step when the model's groups differ from the present state; true when one was added.
    bool Record(const PreviewModel& model);
    // Puts the model back one step, or forward again; false when there is nothing to go to.
    bool Undo(PreviewModel& model);
    bool Redo(PreviewModel& model);

    bool CanUndo() const { return present_ > 0; }
    bool CanRedo() const { return present_ + 1 < states_.size(); }

    // The model's colours are now to be had elsewhere (a built-in applied, a file opened or
    // saved): recorded as a step when they changed, and from now on the saved ones.
    void MarkSaved(const PreviewModel& model);
    // Whether the present colours differ from the saved ones; undoing back to them saves them again.
    bool IsUnsaved() const { return states_[present_] != saved_; }
    const GroupColours& Present() const { return states_[present_]; }

private:
    std::deque<GroupColours> states_;  // the oldest kept state first
    std::size_t present_ = 0;          // the state the model shows
    std::size_t depth_;
    GroupColours saved_;
};
