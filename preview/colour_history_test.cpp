#include "colour_history.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "preview_test_support.h"

#include <gtest/gtest.h>

namespace {

using enum ColourGroup;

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
    return JoinLines(CaptureScheme(model, "history"));
}

class ColourHistoryTest : public testing::Test {
protected:
    // Applies the scheme and records it as one step.
    void Step(std::string_view scheme)
    {
        Apply(model, scheme);
        EXPECT_TRUE(history.Record(model)) << scheme;
    }

    PreviewModel model = ModelIn("bronze");
    ColourHistory history{model};
};

TEST_F(ColourHistoryTest, BeginsWithTheStartColoursAndNothingToUndoOrRedo)
{
    const PreviewModel start = model;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Undo(model));
    EXPECT_FALSE(history.Redo(model));
    EXPECT_TRUE(ChangedRoles(start, model).empty());
}

TEST_F(ColourHistoryTest, AChangeThatLeavesEveryGroupAsItWasIsNoStep)
{
    Apply(model, "bronze");
    EXPECT_FALSE(history.Record(model));
    model.SetGroupColour(PopupFrame, model.GroupColour(PopupFrame));
    EXPECT_FALSE(history.Record(model));
    EXPECT_FALSE(history.CanUndo());

    Step("tin");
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

    ASSERT_TRUE(history.Undo(model));
    EXPECT_EQ(SavedBytes(model), editedBytes);
    EXPECT_TRUE(ChangedRoles(edited, model).empty());
    ASSERT_TRUE(history.Undo(model));
    ASSERT_TRUE(history.Undo(model));
    EXPECT_EQ(SavedBytes(model), bronzeBytes);
    EXPECT_TRUE(ChangedRoles(bronze, model).empty());
    EXPECT_FALSE(history.Undo(model));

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
    Step("tin");
    ASSERT_TRUE(history.Undo(model));
    ASSERT_TRUE(history.Redo(model));
    EXPECT_FALSE(history.Record(model));
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST(ColourHistoryDepth, KeepsAtLeastAHundredStepsAndDropsTheOldestBeyondItsDepth)
{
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
