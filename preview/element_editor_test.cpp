/*
 * Drives ElementEditor with a scripted colour dialog over a model in which every group has a
 * colour. Parameterised cases check which chooser is visible after one or two clicks and that a
 * confirmed colour changes exactly one group's roles. Further tests check that cancels and clicks
 * without a command change nothing, and which colour the dialog opens on.
 */
#include "element_editor.h"

#include "catalogue.h"
#include "preview_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

using enum ColourGroup;

// An empty optional is what the dialog returns when cancelled.
constexpr std::optional<TColor> kCancel;

// Stands in for the colour dialog: gives the answer set for the next click and remembers
// which colour it was opened on.
class ScriptedDialog {
public:
    void WillAnswer(std::optional<TColor> answer) { answer_ = answer; }
    const std::vector<TColor>& OpenedOn() const { return openedOn_; }

    ColourDialog AsDialog()
    {
        // The function captures this, so it must not outlive the ScriptedDialog; each one here is
        // used only within a single click.
        return [this](TColor current) {
            openedOn_.push_back(current);
            // The same answer is given every time the dialog opens until WillAnswer sets another,
            // and Click sets one before each click.
            return answer_;
        };
    }

private:
    std::optional<TColor> answer_;
    std::vector<TColor> openedOn_;
};

class ElementEditorTest : public testing::Test {
protected:
    ElementEditorTest() { GiveEveryGroupItsColour(model); }

    // A click on a preview element or a chooser button; the dialog answers if it opens.
    void Click(std::string_view name, std::optional<TColor> answer = kCancel)
    {
        dialog.WillAnswer(answer);
        // Chooser buttons are told apart by their FlatButton prefix, and every other name goes to
        // ClickElement.
        if (name.starts_with("FlatButton"))
            editor.ClickChooserButton(name, dialog.AsDialog());
        else
            editor.ClickElement(name, dialog.AsDialog());
    }

    // model is declared before editor, which keeps a reference to it.
    PreviewModel model;
    ElementEditor editor{model};
    ScriptedDialog dialog;
};

// --- which chooser is visible ---

struct ChooserStep {
    // Empty means the case makes a single click.
    std::string opened;  // the element clicked first, if any
    std::string clicked;
    std::optional<TColor> answer;
    std::optional<int> visible;
    std::string why;

    friend void PrintTo(const ChooserStep& step, std::ostream* out) { *out << step.why; }
};

class ChooserStateTest : public ElementEditorTest, public testing::WithParamInterface<ChooserStep> {};

TEST_P(ChooserStateTest, ShowsTheExpectedChooser)
{
    // The first click always cancels; an opener never opens the dialog anyway.
    if (!GetParam().opened.empty())
        Click(GetParam().opened);
    Click(GetParam().clicked, GetParam().answer);
    EXPECT_EQ(editor.VisibleChooser(), GetParam().visible) << GetParam().why;
}

// No chooser visible.
constexpr std::optional<int> kNone;
constexpr TColor kRed = 0x0000FF;

// Visible indexes are GroupBox numbers minus one: Label6 shows index 2, GroupBox3. In these cases
// FlatButton7 is an option and FlatButton8 the close button of the chooser with index 1.
INSTANTIATE_TEST_SUITE_P(
    Events, ChooserStateTest,
    testing::Values(
        ChooserStep{"", "Label1", kCancel, 0, "an opener shows its chooser"},
        ChooserStep{"Label1", "Label3", kCancel, 0, "opening the open chooser keeps it open"},
        ChooserStep{"Label1", "Label6", kCancel, 2, "an opener replaces another chooser"},
        ChooserStep{"", "buttons9", kCancel, 1, "a left soft key"},
        ChooserStep{"", "buttons12", kCancel, 1, "a right soft key"},
        ChooserStep{"", "Label17", kCancel, 3, "a pop-up menu item"},
        ChooserStep{"", "Label15", kCancel, 4, "the pop-up title"},
        ChooserStep{"", "Label16", kCancel, 5, "the pop-up cursor"},
        ChooserStep{"", "Label56", kCancel, 6, "an icon body"},
        ChooserStep{"button1", "FlatButton7", kRed, kNone, "a confirmed option hides its chooser"},
        ChooserStep{"button1", "FlatButton7", kCancel, 1, "a cancelled option keeps it"},
        ChooserStep{"button1", "FlatButton8", kCancel, kNone, "the close button"},
        ChooserStep{"Label6", "FlatButton8", kCancel, 2, "closing a hidden chooser leaves the visible one"},
        ChooserStep{"Label1", "Panel1", kRed, 0, "a confirmed direct command leaves the chooser"},
        ChooserStep{"Label1", "Panel1", kCancel, 0, "a cancelled direct command leaves the chooser"},
        ChooserStep{"popap", "Label2", kRed, 3, "a frame line is a direct command"},
        ChooserStep{"Label22", "FlatProgressBar7", kRed, 6, "a swatch is a direct command"},
        ChooserStep{"Label1", "line1", kCancel, 0, "an element without a command"},
        ChooserStep{"", "Label23", kCancel, kNone, "an icon tab has no command"}));

// --- what a confirmed colour changes ---

struct Recolouring {
    // The clicks before the last open a chooser with the default cancel, so only the last one
    // confirms.
    std::vector<std::string> clicks;  // the last one opens the dialog
    ColourGroup group;

    friend void PrintTo(const Recolouring& recolouring, std::ostream* out) { *out << GroupName(recolouring.group); }
};

class RecolouringTest : public ElementEditorTest, public testing::WithParamInterface<Recolouring> {};

TEST_P(RecolouringTest, AConfirmedColourGoesToTheWholeGroupOnly)
{
    const std::vector<std::string>& clicks = GetParam().clicks;
    for (std::size_t i = 0; i + 1 < clicks.size(); ++i)
        Click(clicks[i]);
    const PreviewModel before = model;
    Click(clicks.back(), kRed);
    // Exactly the members of the group change, no role outside it.
    EXPECT_EQ(ChangedRoles(before, model), MembersOf(GetParam().group));
    for (const ElementRole& member : GroupMembers(GetParam().group))
        EXPECT_EQ(model.GetRoleColour(member.element, member.role), kRed) << member.element;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RecolouringTest,
    testing::Values(Recolouring{{"buttons5", "FlatButton7"}, SoftKeyBackground},
                    Recolouring{{"Label18", "FlatButton2"}, PopupText},
                    Recolouring{{"Label6", "FlatButton11"}, CursorFrame},
                    Recolouring{{"Label6", "FlatButton10"}, CursorBackground},
                    Recolouring{{"Label38", "FlatButton36"}, IconOutline},
                    Recolouring{{"Label38", "FlatButton37"}, IconBackground},
                    Recolouring{{"Label3", "FlatButton22"}, MenuBarUnderline},
                    Recolouring{{"Label13"}, PopupFrame},
                    Recolouring{{"Label9"}, MenuItemText},
                    Recolouring{{"Label4"}, MenuBarNumberText},
                    Recolouring{{"FlatProgressBar3"}, OtherEmail}));

TEST_F(ElementEditorTest, ACancelledDialogChangesNothing)
{
    // Opens the chooser with index 1, so FlatButton7 is an option on view before the cancelled
    // clicks.
    Click("button2");
    const PreviewModel before = model;
    Click("FlatButton7", kCancel);
    Click("Panel3", kCancel);
    EXPECT_TRUE(ChangedRoles(before, model).empty());
}

TEST_F(ElementEditorTest, ClickingNothingOpensNoDialog)
{
    Click("Label21");
    Click("Label44");
    Click("other");
    // A name no chooser has, sent straight to the editor.
    editor.ClickChooserButton("FlatButton99", dialog.AsDialog());
    EXPECT_TRUE(dialog.OpenedOn().empty());
}

// --- the dialog's current colour ---

TEST_F(ElementEditorTest, TheDialogOpensOnTheLastConfirmedColour)
{
    constexpr TColor kSoftKeyText = 0x336699;
    Click("button1");
    Click("FlatButton6", kSoftKeyText);  // first use: black
    Click("Panel1", kCancel);            // the soft-key text colour, not the workspace's
    Click("Label6");
    Click("FlatButton9", kCancel);      // a cancel keeps it
    Click("sec", 0x000001);
    Click("sec", 0x000001);             // confirming the same colour again
    // Trace: the first opening is on 0; FlatButton6 confirms 0x336699. Panel1 and FlatButton9 open
    // on it and cancel, and the first sec opens on it and confirms 0x000001. The second sec then
    // opens on 0x000001.
    EXPECT_THAT(dialog.OpenedOn(), ElementsAre(0u, kSoftKeyText, kSoftKeyText, kSoftKeyText, 0x000001u));
    EXPECT_EQ(editor.DialogColour(), 0x000001u);
}

TEST_F(ElementEditorTest, OpeningAChooserLeavesTheDialogColour)
{
    // An opener only shows a chooser, so the dialog never opens and its colour stays 0.
    Click("Label1");
    EXPECT_TRUE(dialog.OpenedOn().empty());
    EXPECT_EQ(editor.DialogColour(), 0u);
}

}  // namespace
