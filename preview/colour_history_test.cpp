/*
 * Tests ColourHistory on a PreviewModel filled from built-in schemes. A fixture starts on "bronze"
 * and records further schemes as steps. The tests check that undo and redo restore colours exactly
 * as a save would write them, that a record with no change adds no step, and that recording after
 * an undo drops the redo tail. They also check the unsaved rule over scripted sequences of user
 * acts, and the depth limit.
 */
#include "colour_history.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "preview_test_support.h"
#include "scheme_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum ColourGroup;

// Applies the built-in scheme of that name, read from its first data line on.
void Apply(PreviewModel& model, std::string_view scheme)
{
    ApplyScheme(model, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
}

PreviewModel ModelIn(std::string_view scheme)
{
    PreviewModel model;
    Apply(model, scheme);
    return model;
}

// What a save would write: the colours as the file keeps them.
std::string SavedBytes(const PreviewModel& model)
{
    // Comparing these strings checks a restore through the same capture a save uses, so a
    // difference the file would show is caught.
    return JoinLines(CaptureScheme(model, "history"));
}

class ColourHistoryTest : public testing::Test {
protected:
    // Applies the scheme and records it as one step.
    void Step(std::string_view scheme)
    {
        Apply(model, scheme);
        // A scheme that changed no group would make the test hold fewer steps than it counts, so
        // each step must really add one.
        EXPECT_TRUE(history.Record(model)) << scheme;
    }

    // model is declared before history, so the history is built from the bronze colours.
    PreviewModel model = ModelIn("bronze");
    ColourHistory history{model};
};

TEST_F(ColourHistoryTest, BeginsWithTheStartColoursAndNothingToUndoOrRedo)
{
    // A copy, so the refused Undo and Redo can be shown to have left every role alone.
    const PreviewModel start = model;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Undo(model));
    EXPECT_FALSE(history.Redo(model));
    EXPECT_TRUE(ChangedRoles(start, model).empty());
}

TEST_F(ColourHistoryTest, AChangeThatLeavesEveryGroupAsItWasIsNoStep)
{
    // Bronze over bronze, and PopupFrame set to its own colour, give identical groups, so neither
    // is a step.
    Apply(model, "bronze");
    EXPECT_FALSE(history.Record(model));
    model.SetGroupColour(PopupFrame, model.GroupColour(PopupFrame));
    EXPECT_FALSE(history.Record(model));
    EXPECT_FALSE(history.CanUndo());

    Step("tin");
    // Tin is already the present state, so applying it again adds nothing and a single undo
    // reaches the start.
    Apply(model, "tin");
    EXPECT_FALSE(history.Record(model));
    EXPECT_TRUE(history.Undo(model));
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(ColourHistoryTest, UndoAndRedoRestoreEveryColourExactly)
{
    const std::string bronzeBytes = SavedBytes(model);
    const PreviewModel bronze = model;
    Step("tin");
    model.SetGroupColour(CursorFrame, 0x01020304);  // a top byte no dialog gives: kept all the same
    model.SetGroupColour(OtherInputText, ComposeColor(255, 0, 1));
    ASSERT_TRUE(history.Record(model));
    const std::string editedBytes = SavedBytes(model);
    const PreviewModel edited = model;
    Step("multifund");

    // From multifund one undo reaches the edited state, and two more pass tin to reach bronze; a
    // fourth finds nothing.
    ASSERT_TRUE(history.Undo(model));
    EXPECT_EQ(SavedBytes(model), editedBytes);
    EXPECT_TRUE(ChangedRoles(edited, model).empty());
    ASSERT_TRUE(history.Undo(model));
    ASSERT_TRUE(history.Undo(model));
    EXPECT_EQ(SavedBytes(model), bronzeBytes);
    EXPECT_TRUE(ChangedRoles(bronze, model).empty());
    EXPECT_FALSE(history.Undo(model));

    // Three redos climb back through tin and the edit to multifund, the newest state, where a
    // fourth redo finds nothing.
    ASSERT_TRUE(history.Redo(model));
    ASSERT_TRUE(history.Redo(model));
    EXPECT_EQ(SavedBytes(model), editedBytes);
    ASSERT_TRUE(history.Redo(model));
    EXPECT_TRUE(ChangedRoles(ModelIn("multifund"), model).empty());
    EXPECT_FALSE(history.Redo(model));
}

TEST_F(ColourHistoryTest, ANewStepAfterAnUndoDropsWhatCouldHaveBeenRedone)
{
    Step("tin");
    Step("lead");
    Step("copper");
    // Two undos from copper return to tin; recording classic on top drops lead and copper, leaving
    // bronze, tin, classic.
    ASSERT_TRUE(history.Undo(model));
    ASSERT_TRUE(history.Undo(model));
    Step("classic");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo(model));

    ASSERT_TRUE(history.Undo(model));
    EXPECT_TRUE(ChangedRoles(ModelIn("tin"), model).empty());
    ASSERT_TRUE(history.Undo(model));
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(ColourHistoryTest, RedoingToTheLatestStateAndRecordingItAgainAddsNothing)
{
    // The redo returns the model to tin, the present state, so recording it again is no change.
    Step("tin");
    ASSERT_TRUE(history.Undo(model));
    ASSERT_TRUE(history.Redo(model));
    EXPECT_FALSE(history.Record(model));
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

// What the user does, in the terms of the history: an edit is a step, a built-in applied and a
// file opened or saved leave colours the user can get back elsewhere.
enum class Act { Edit, OtherEdit, Undo, Redo, Builtin, OtherBuiltin, OpenOrSave };

struct UnsavedCase {
    const char* name;
    std::vector<Act> acts;
    bool unsaved;
};

// Edit and OtherEdit set the workspace background to two different colours. Builtin and
// OtherBuiltin apply tin and classic and then MarkSaved, and OpenOrSave only marks saved. Trace of
// "back to the built-in by undo": tin is saved, the edit is a step, tin again becomes a step and
// is saved, and two undos land on the first tin state, which equals saved. So the result is false.
const UnsavedCase kUnsavedCases[] = {
    {"nothing done", {}, false},
    {"an edit", {Act::Edit}, true},
    {"an edit undone", {Act::Edit, Act::Undo}, false},
    {"an edit undone and redone", {Act::Edit, Act::Undo, Act::Redo}, true},
    {"a built-in", {Act::Builtin}, false},
    {"a built-in, then an edit", {Act::Builtin, Act::Edit}, true},
    {"an edit, then a built-in", {Act::Edit, Act::Builtin}, false},
    {"a built-in undone back to the start", {Act::Builtin, Act::Undo}, true},
    {"an edit saved", {Act::Edit, Act::OpenOrSave}, false},
    {"an edit saved, another edit", {Act::Edit, Act::OpenOrSave, Act::OtherEdit}, true},
    {"an edit saved, another edit undone", {Act::Edit, Act::OpenOrSave, Act::OtherEdit, Act::Undo}, false},
    {"an edit saved, undone to the start", {Act::Edit, Act::OpenOrSave, Act::Undo}, true},
    {"an edit saved, undone and redone", {Act::Edit, Act::OpenOrSave, Act::Undo, Act::Redo}, false},
    {"a built-in, an edit, the built-in again", {Act::Builtin, Act::Edit, Act::Builtin}, false},
    {"back to the built-in by undo after it was applied twice",
     {Act::Builtin, Act::Edit, Act::Builtin, Act::Undo, Act::Undo}, false},
    {"the last built-in counts, not an earlier one", {Act::Builtin, Act::OtherBuiltin, Act::Undo}, true},
    {"edited back to the saved colours by hand", {Act::Edit, Act::OpenOrSave, Act::OtherEdit, Act::Edit}, false},
    {"an edit and another", {Act::Edit, Act::OtherEdit}, true},
};

class UnsavedRule : public testing::TestWithParam<UnsavedCase> {};

TEST_P(UnsavedRule, ColoursAreUnsavedWhileTheyDifferFromTheLastOnesToBeHadElsewhere)
{
    PreviewModel model = ModelIn("bronze");
    ColourHistory history(model);
    // Each act stands for one user action, and the last state decides the expected flag.
    for (const Act act : GetParam().acts) {
        switch (act) {
        case Act::Edit:
        case Act::OtherEdit:
            model.SetGroupColour(WorkspaceBackground, act == Act::Edit ? ComposeColor(1, 2, 3) : ComposeColor(4, 5, 6));
            history.Record(model);
            break;
        case Act::Undo: history.Undo(model); break;
        case Act::Redo: history.Redo(model); break;
        case Act::Builtin:
        case Act::OtherBuiltin:
            Apply(model, act == Act::Builtin ? "tin" : "classic");
            // MarkSaved records the applied scheme as a step and makes it the saved one, so
            // undoing past it is unsaved even at the creation colours.
            history.MarkSaved(model);
            break;
        case Act::OpenOrSave: history.MarkSaved(model); break;
        }
    }
    EXPECT_EQ(history.IsUnsaved(), GetParam().unsaved);
    // Whatever the sequence, the history's present state must be what the model shows.
    EXPECT_EQ(history.Present(), TakeGroupColours(model));
}

INSTANTIATE_TEST_SUITE_P(Sequences, UnsavedRule, testing::ValuesIn(kUnsavedCases));

TEST(ColourHistoryDepth, KeepsAtLeastAHundredStepsAndDropsTheOldestBeyondItsDepth)
{
    // Runs with a small depth and the default, each taking depth + 1 records.
    for (const std::size_t depth : {std::size_t{3}, ColourHistory::kDefaultDepth}) {
        ASSERT_GE(ColourHistory::kDefaultDepth, 100U);
        PreviewModel model = ModelIn("bronze");
        ColourHistory history(model, depth);
        // One step more than the history keeps, each a new colour of the workspace.
        for (std::size_t step = 1; step <= depth + 1; ++step) {
            model.SetGroupColour(WorkspaceBackground, static_cast<TColor>(step));
            ASSERT_TRUE(history.Record(model));
        }
        std::size_t undone = 0;
        while (history.Undo(model))
            ++undone;
        EXPECT_EQ(undone, depth) << "depth " << depth;
        EXPECT_EQ(model.GroupColour(WorkspaceBackground), 1U) << "the oldest step kept";
    }
}

}  // namespace
