/*
 * Checks the preview model against its built-in layout: the start state of families, colours and
 * following labels, how role and group colours spread, the notices sent to a listener, and how
 * auto-sized captions resize under a measure. Helpers from the support header set up models and
 * compare two of them role by role, while ChildrenOf and LabelsFollowingAScreen read the element
 * list directly. Each test builds its own model, so no state passes between tests.
 */
#include "preview_model.h"

#include "preview_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

namespace {

using enum ColourRole;
using enum ColourGroup;

// Collects names whose `parent` equals the one given, in Elements() order; an empty parent selects
// the screens and `other`, whose parent field is empty.
std::vector<std::string> ChildrenOf(const PreviewModel& model, std::string_view parent)
{
    std::vector<std::string> names;
    for (const PreviewElement& element : model.Elements()) {
        if (element.parent == parent)
            names.push_back(element.name);
    }
    return names;
}

// --- start state ---

struct Family {
    std::string parent;
    std::vector<std::string> children;  // in stacking order

    // gtest uses this to name a failing parameter; only the parent is printed, so the top-level
    // case prints as empty.
    friend void PrintTo(const Family& family, std::ostream* out) { *out << family.parent; }
};

class StartLayoutTest : public testing::TestWithParam<Family> {};

// ElementsAreArray demands the exact sequence, so this checks stacking order as well as
// membership.
TEST_P(StartLayoutTest, HoldsEveryElementInStackingOrder)
{
    const PreviewModel model;
    EXPECT_THAT(ChildrenOf(model, GetParam().parent), ElementsAreArray(GetParam().children));
}

// The first case lists the top-level rows in layout order, which is also the order in which the
// constructor opens families.
INSTANTIATE_TEST_SUITE_P(
    Screens, StartLayoutTest,
    testing::Values(
        Family{"", {"Panel1", "Panel4", "Panel6", "Panel2", "Panel3", "Panel5", "other"}},
        Family{"Panel1", {"button1", "button2", "operator", "data", "vremya", "Image1", "Image2"}},
        Family{"Panel2", {"buttons3", "buttons4", "sec", "Label1", "line1"}},
        Family{"Panel3", {"buttons5", "buttons6", "Label3", "Label4", "Label7", "line2", "Label9", "scrollbar",
                          "polzynok", "Label6"}},
        Family{"Panel4", {"buttons7", "buttons8", "popap"}},
        Family{"Panel5", {"buttons9", "buttons10", "Label13", "Label14", "Label12", "Label2", "Label15", "Label16",
                          "Label17", "Label18", "Label21"}},
        Family{"Panel6", {"Label57", "Label56", "Label39", "Label38", "Label22", "Label23", "buttons11", "buttons12",
                          "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30", "Label31",
                          "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label49", "Label50",
                          "Label51", "Label52", "Label53", "Label54", "Label55", "Label58", "Label59", "Label60"}},
        Family{"other", {"FlatProgressBar1", "Label44", "FlatProgressBar2", "Label45", "FlatProgressBar3", "Label46",
                         "FlatProgressBar4", "Label47", "FlatProgressBar5", "Label48", "FlatProgressBar6", "Label61",
                         "FlatProgressBar7", "Label62", "FlatProgressBar8", "Label63", "FlatProgressBar9", "Label64",
                         "FlatProgressBar10", "Label65", "FlatProgressBar11", "Label66", "FlatProgressBar12",
                         "Label67"}}));

struct StartColour {
    std::string element;
    ColourRole role;
    TColor colour;

    // Names the case by element and role so a failing colour points at one role.
    friend void PrintTo(const StartColour& start, std::ostream* out) { *out << start.element << ' ' << RoleName(start.role); }
};

class StartColourTest : public testing::TestWithParam<StartColour> {};

TEST_P(StartColourTest, HoldsTheColourOfTheLayout)
{
    // A fresh model has no scheme applied, so each role holds what InitialColours gave it.
    const PreviewModel model;
    EXPECT_EQ(model.GetRoleColour(GetParam().element, GetParam().role), GetParam().colour);
}

// Same value as kMainWindowColour, the colour a top-level row gets in place of a missing
// background.
constexpr TColor kButtonFace = 13160660;

INSTANTIATE_TEST_SUITE_P(
    Roles, StartColourTest,
    testing::Values(StartColour{"Panel3", Color, kButtonFace}, StartColour{"Panel1", ColorBorder, 0},
                    StartColour{"button1", Color, 0x008080}, StartColour{"buttons9", FontColor, 0},
                    StartColour{"Label15", Color, 0x95B8FF}, StartColour{"Label6", ColorFocused, 0x95B8FF},
                    StartColour{"popap", ColorShadow, 0x0080FF}, StartColour{"Label13", Color, 0x0080FF},
                    StartColour{"Label16", Color, 0x5E92FF}, StartColour{"Label57", Color, 0xFFFFFF},
                    StartColour{"polzynok", Color, 0}, StartColour{"Label7", Color, kButtonFace},
                    StartColour{"FlatProgressBar5", Color, 0xF0CAA6}, StartColour{"FlatProgressBar5", ColorShadow, 0},
                    StartColour{"Label1", Color, kButtonFace}, StartColour{"other", Color, kButtonFace},
                    StartColour{"other", ColorBorder, 0x800000}, StartColour{"Label48", FontColor, 0}));

// `other` is left out because all of its labels follow, which the next test checks on its own.
std::vector<std::string> LabelsFollowingAScreen(const PreviewModel& model)
{
    std::vector<std::string> following;
    for (const PreviewElement& element : model.Elements()) {
        if (element.followsScreen && element.parent != "other")
            following.push_back(element.name);
    }
    return following;
}

TEST(PreviewModelStart, LabelsWithoutBackgroundFollowTheirParent)
{
    const PreviewModel model;
    EXPECT_THAT(LabelsFollowingAScreen(model), UnorderedElementsAre("operator", "data", "vremya", "sec", "Label1", "Label3", "Label4",
                                                "Label17", "Label18", "Label58", "Label59", "Label60"));
    // Swatches are skipped because followsScreen is only ever set for labels.
    for (const std::string& label : ChildrenOf(model, "other")) {
        if (model.Find(label)->kind == ElementKind::Label) {
            EXPECT_TRUE(model.Find(label)->followsScreen) << label;
        }
    }
}

TEST(PreviewModelStart, OnlyTheFourBareLabelsStillFollowOnceEveryGroupIsSet)
{
    PreviewModel model;
    // A label whose `Color` is a group member has that role stored directly, which clears
    // followsScreen, so Label1, Label3, Label4, Label17, Label18 and Label58 to Label60 drop out
    // of the start list.
    GiveEveryGroupItsColour(model);
    EXPECT_THAT(LabelsFollowingAScreen(model), UnorderedElementsAre("operator", "data", "vremya", "sec"));
}

// Find on an unknown name returns nullptr instead of throwing, which the last check relies on.
TEST(PreviewModelStart, ElementsKeepTheirLaidOutShape)
{
    const PreviewModel model;
    const PreviewElement& data = *model.Find("data");
    EXPECT_EQ(data.caption, "data");
    EXPECT_EQ(data.bounds, (Bounds{0, 72, 21, 13}));
    EXPECT_TRUE(data.autoSize);
    EXPECT_EQ(model.Find("vremya")->caption, "vremya");
    EXPECT_EQ(model.Find("Label3")->bounds, (Bounds{-2, 0, 91, 14}));
    EXPECT_EQ(model.Find("Label9")->caption, "     Новое письмо");
    EXPECT_EQ(model.Find("Label48")->caption, "- Окантовка символов на\nглавном экране");
    const TextStyle& number = model.Find("Label4")->text;
    EXPECT_EQ(number.pixelHeight, 11);
    EXPECT_TRUE(number.bold);
    EXPECT_TRUE(number.centred);
    EXPECT_EQ(model.Find("popap")->kind, ElementKind::FlatButton);
    EXPECT_EQ(model.Find("FlatProgressBar12")->kind, ElementKind::Swatch);
    EXPECT_EQ(model.Find("nothing"), nullptr);
}

// The second and third icons are the first moved down by 24 and 48 pixels.
TEST(PreviewModelStart, IconsRepeatTheFirstIcon)
{
    const PreviewModel model;
    const std::vector<std::vector<std::string>> parts = {
        {"Label22", "Label38", "Label56"}, {"Label23", "Label39", "Label57"}, {"Label24", "Label32", "Label50"},
        {"Label25", "Label31", "Label49"}, {"Label26", "Label37", "Label55"}, {"Label27", "Label33", "Label51"},
        {"Label28", "Label34", "Label52"}, {"Label29", "Label35", "Label53"}, {"Label30", "Label36", "Label54"}};
    // Each triple names one part across the three icons; `first.top` grows by 24 on each pass,
    // giving the second and third offsets in turn.
    for (const std::vector<std::string>& part : parts) {
        Bounds first = model.Find(part[0])->bounds;
        for (int icon = 1; icon < 3; ++icon) {
            first.top += 24;
            EXPECT_EQ(model.Find(part[icon])->bounds, first) << part[icon];
        }
    }
}

// --- colours ---

TEST(PreviewModelColours, RolesAreStoredAsGiven)
{
    PreviewModel model;
    // Values are stored without any clamping, and the element's other roles keep their start
    // colours.
    model.SetRoleColour("Label6", ColorBorder, 0xFFFFFFFF);
    EXPECT_EQ(model.GetRoleColour("Label6", ColorBorder), 0xFFFFFFFFu);
    EXPECT_EQ(model.GetRoleColour("Label6", ColorHighLight), 0x0080FFu);
}

TEST(PreviewModelColours, UnknownElementsAreRefused)
{
    PreviewModel model;
    // Each setter and getter that takes a name goes through IndexOf, so all three throw
    // out_of_range.
    EXPECT_THROW(model.SetRoleColour("Label99", Color, 1), std::out_of_range);
    EXPECT_THROW(model.GetRoleColour("Label99", Color), std::out_of_range);
    EXPECT_THROW(model.SetCaption("Label99", "x"), std::out_of_range);
}

TEST(PreviewModelColours, EveryGroupRoleTakesItsGroupsColourAndNothingElseMoves)
{
    const PreviewModel start;
    PreviewModel model;
    GiveEveryGroupItsColour(model);
    RoleSet groupRoles;
    for (int group = 0; group < kColourGroupCount; ++group) {
        for (const auto& [element, role] : MembersOf(static_cast<ColourGroup>(group))) {
            EXPECT_EQ(model.GetRoleColour(element, role), ColourOfGroup(static_cast<ColourGroup>(group)))
                << element;
            groupRoles.emplace(element, role);
        }
    }
    RoleSet followed;
    for (const std::string name : {"operator", "data", "vremya", "sec"})
        followed.emplace(name, Color);
    // The expected change set is the group roles plus the `Color` of the four labels that still
    // follow a screen, which change only because StoreColour passes their container's colour on.
    RoleSet expected = groupRoles;
    expected.insert(followed.begin(), followed.end());
    EXPECT_EQ(ChangedRoles(start, model), expected);
}

struct GroupChange {
    ColourGroup group;
    RoleSet changes;

    friend void PrintTo(const GroupChange& change, std::ostream* out) { *out << GroupName(change.group); }
};

class GroupChangeTest : public testing::TestWithParam<GroupChange> {};

// On the model as first shown, a group's new colour reaches its members and the labels that
// show their screen's background, and nothing else.
TEST_P(GroupChangeTest, ChangesExactlyTheseRoles)
{
    PreviewModel model;
    GiveEveryGroupItsColour(model);
    // The copy is the baseline; the diff then shows only what this single group store changed.
    const PreviewModel before = model;
    model.SetGroupColour(GetParam().group, 0x123456);
    EXPECT_EQ(ChangedRoles(before, model), GetParam().changes);
    for (const auto& [element, role] : GetParam().changes)
        EXPECT_EQ(model.GetRoleColour(element, role), 0x123456u) << element;
}

// For WorkspaceBackground, the Panel1 store reaches operator, data and vremya and the Panel2 store
// reaches sec; Label1 does not follow, since setting every group already stored its `Color`.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, GroupChangeTest,
    testing::Values(
        // the backgrounds of operator, data, vremya and sec follow; Label17 and Label18 do not
        GroupChange{WorkspaceBackground,
                    {{"Panel1", Color}, {"Panel2", Color}, {"Panel4", Color}, {"Panel5", Color}, {"operator", Color},
                     {"data", Color}, {"vremya", Color}, {"sec", Color}}},
        // the cursor keeps its face
        GroupChange{InnerMenuBackground,
                    {{"Panel3", Color}, {"Panel6", Color}, {"Label7", Color}, {"Label9", Color}, {"Label58", Color},
                     {"Label59", Color}, {"Label60", Color}}},
        // "5-1" keeps its colour
        GroupChange{MenuBarText, {{"Label1", FontColor}, {"Label3", FontColor}}},
        GroupChange{MenuBarNumberText, {{"Label4", FontColor}}},
        GroupChange{MenuBarBackground, {{"Label1", Color}, {"Label3", Color}, {"Label4", Color}}},
        GroupChange{CursorFrame, {{"Label6", ColorBorder}, {"Label6", ColorHighLight}, {"Label6", ColorShadow}}},
        GroupChange{PopupFrame,
                    {{"popap", ColorBorder}, {"popap", ColorHighLight}, {"popap", ColorShadow}, {"Label2", Color},
                     {"Label12", Color}, {"Label13", Color}, {"Label14", Color}}},
        GroupChange{IconBackground,
                    {{"Label22", Color}, {"Label23", Color}, {"Label38", Color}, {"Label39", Color},
                     {"Label56", Color}, {"Label57", Color}}},
        GroupChange{OtherEmail, {{"FlatProgressBar3", Color}}}));

TEST(PreviewModelColours, EmptySoftKeysStillTakeTheirBackground)
{
    PreviewModel model;
    // Applied to a fresh model; an empty caption does not stop a button from taking its
    // background.
    model.SetGroupColour(SoftKeyBackground, 0x00FF00);
    EXPECT_EQ(model.GetRoleColour("buttons5", Color), 0x00FF00u);
    EXPECT_EQ(model.GetRoleColour("buttons9", Color), 0x00FF00u);
    EXPECT_EQ(model.Find("buttons5")->caption, "");
}

TEST(PreviewModelColours, ALabelStopsFollowingOnceItsBackgroundIsSet)
{
    // Trace: 0x111111 reaches Label17 because it still follows Panel5; the direct store of
    // 0x222222 clears followsScreen, so 0x333333 reaches only Label18.
    PreviewModel model;
    model.SetGroupColour(WorkspaceBackground, 0x111111);
    EXPECT_EQ(model.GetRoleColour("Label17", Color), 0x111111u);
    model.SetRoleColour("Label17", Color, 0x222222);
    model.SetGroupColour(WorkspaceBackground, 0x333333);
    EXPECT_FALSE(model.Find("Label17")->followsScreen);
    EXPECT_EQ(model.GetRoleColour("Label17", Color), 0x222222u);
    EXPECT_EQ(model.GetRoleColour("Label18", Color), 0x333333u);
}

// --- change notices ---

class PreviewModelNotices : public testing::Test {
protected:
    PreviewModelNotices()
    {
        // The listener records names in call order, one per notice.
        model.SetChangeListener([this](const PreviewElement& element) { changed.push_back(element.name); });
    }

    PreviewModel model;
    std::vector<std::string> changed;
};

TEST_F(PreviewModelNotices, EachStoredRoleIsReported)
{
    // Notify runs once per stored role and notices are not merged, so three Label6 roles give
    // three entries.
    model.SetGroupColour(CursorBackground, 5);
    EXPECT_THAT(changed, ElementsAre("Label6", "Label6", "Label6"));
}

TEST_F(PreviewModelNotices, AScreensBackgroundAlsoReportsTheLabelsShowingIt)
{
    // The container is reported first, then its followers in index order; sec and Label1 are the
    // labels following Panel2 at the start.
    model.SetRoleColour("Panel2", Color, 5);
    EXPECT_THAT(changed, ElementsAre("Panel2", "sec", "Label1"));
}

TEST_F(PreviewModelNotices, CaptionsAreReported)
{
    // No measure is set here, yet the caption store still notifies.
    model.SetCaption("vremya", "12:00:00");
    EXPECT_THAT(changed, ElementsAre("vremya"));
}

// --- captions ---

TextSize SixPixelsPerCharacter(std::string_view caption, const TextStyle& style)
{
    // Width is six per byte of the caption and height is the text's pixelHeight plus two:
    // "21.03.2024" has 10 bytes, so it measures 60, and a pixel height of 11 gives 13.
    return {6 * static_cast<int>(caption.size()), style.pixelHeight + 2};
}

struct CaptionChange {
    std::string element;
    std::string caption;
    bool measured;
    Bounds bounds;

    friend void PrintTo(const CaptionChange& change, std::ostream* out) { *out << change.element << " \"" << change.caption << '"'; }
};

class CaptionTest : public testing::TestWithParam<CaptionChange> {};

TEST_P(CaptionTest, AutoSizedLabelsFollowTheirCaption)
{
    PreviewModel model;
    // Without a measure, SetCaption keeps the laid-out bounds, so only the caption changes.
    if (GetParam().measured)
        model.SetTextMeasure(SixPixelsPerCharacter);
    model.SetCaption(GetParam().element, GetParam().caption);
    EXPECT_EQ(model.Find(GetParam().element)->caption, GetParam().caption);
    EXPECT_EQ(model.Find(GetParam().element)->bounds, GetParam().bounds);
}

// "23:59:07" measures 8×6=48 and "1:05:07" measures 42, with left 72 kept; Label4 keeps {88, 0,
// 33, 14} because it is not auto-sized, although a measure is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionTest,
    testing::Values(CaptionChange{"data", "21.03.2024", true, {0, 72, 60, 13}},
                    CaptionChange{"vremya", "23:59:07", true, {72, 72, 48, 13}},
                    CaptionChange{"vremya", "1:05:07", true, {72, 72, 42, 13}},
                    CaptionChange{"data", "21.03.2024", false, {0, 72, 21, 13}},
                    CaptionChange{"Label4", "15-10", true, {88, 0, 33, 14}}));

}  // namespace
