/*
 * Copies the model's group colours into an array and writes such an array back, and keeps these
 * arrays as undo states in a deque with an index for the present one. Record appends a state after
 * the present one, and Undo and Redo move the index and write that state into the model. MarkSaved
 * records first, then remembers the present state as the saved one that IsUnsaved compares
 * against.
 */
#include "colour_history.h"

GroupColours TakeGroupColours(const PreviewModel& model)
{
    GroupColours colours;
    for (int group = 0; group < kColourGroupCount; ++group)
        colours[group] = model.GroupColour(static_cast<ColourGroup>(group));
    return colours;
}

void RestoreGroupColours(PreviewModel& model, const GroupColours& colours)
{
    for (int group = 0; group < kColourGroupCount; ++group)
        model.SetGroupColour(static_cast<ColourGroup>(group), colours[group]);
}

// saved_ is initialised from states_.front(), which works only because states_ is declared before
// saved_ and members are initialised in declaration order.
ColourHistory::ColourHistory(const PreviewModel& start, std::size_t depth)
    : states_{TakeGroupColours(start)}
    , depth_(depth)
    , saved_(states_.front())
{
}

bool ColourHistory::Record(const PreviewModel& model)
{
    GroupColours now = TakeGroupColours(model);
    // An unchanged model adds no step, so repeated calls or reapplying the same colours leave the
    // undo count as it is.
    if (now == states_[present_])
        return false;
    // Cutting the deque back to the present state drops every state that could have been redone
    // before the new one goes on.
    states_.resize(present_ + 1);
    states_.push_back(now);
    // depth counts steps, so depth + 1 states are kept: with depth 3, a fifth state pops the
    // oldest and four states remain. present_ is set from the size below, so it still points at
    // the newest state after the pop.
    if (states_.size() > depth_ + 1)
        states_.pop_front();
    present_ = states_.size() - 1;
    return true;
}

void ColourHistory::MarkSaved(const PreviewModel& model)
{
    // Recording first makes the saved colours the present step; when nothing changed, present_
    // stays where it is, even after an undo.
    Record(model);
    saved_ = states_[present_];
}

bool ColourHistory::Undo(PreviewModel& model)
{
    if (!CanUndo())
        return false;
    // The index moves before the restore, so the model takes the state one step back.
    RestoreGroupColours(model, states_[--present_]);
    return true;
}

bool ColourHistory::Redo(PreviewModel& model)
{
    if (!CanRedo())
        return false;
    RestoreGroupColours(model, states_[++present_]);
    return true;
}
