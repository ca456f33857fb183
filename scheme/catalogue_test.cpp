/*
 * Checks the catalogue's tables against each other and against the scheme layout. It covers: every
 * entry index appears once, each target role belongs to exactly one group, each source lies among
 * its targets, the three lookups agree, roles and indices outside the tables find nothing, and the
 * constant lines have their fixed form. It also checks the text RoleName and GroupName produce.
 */
#include "catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAreArray;

namespace {

using RoleKey = std::pair<std::string_view, ColourRole>;

// A plain pair key so roles can go in std::set, ordered by element name and then role.
RoleKey KeyOf(const ElementRole& role) { return {role.element, role.role}; }

}  // namespace

// Captured indices must be ascending for the binary search. Merged with the constant indices and
// sorted, they must equal 0 to 59 exactly, so no entry is missing or listed twice.
TEST(CatalogueTest, EveryEntryIsCapturedOrConstantExactlyOnce)
{
    ASSERT_EQ(CapturedEntries().size(), 38u);
    ASSERT_EQ(ConstantEntries().size(), 22u);

    std::vector<EntryIndex> indices;
    for (const CapturedEntry& entry : CapturedEntries())
        indices.push_back(entry.index);
    EXPECT_TRUE(std::ranges::is_sorted(indices));
    for (const ConstantEntry& entry : ConstantEntries())
        indices.push_back(entry.index);
    std::ranges::sort(indices);

    std::vector<EntryIndex> all(kEntryCount);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(indices, all);
}

// A failed insert means a role is a target of two entries. Each target must also map back to its
// own group through the sorted role list, and every group must be used.
TEST(CatalogueTest, TargetsAre120RolesEachInOneGroup)
{
    std::set<RoleKey> targets;
    std::set<ColourGroup> groups;
    for (const CapturedEntry& entry : CapturedEntries()) {
        groups.insert(entry.group);
        for (const ElementRole& target : entry.targets) {
            EXPECT_TRUE(targets.insert(KeyOf(target)).second) << target.element << " " << RoleName(target.role);
            EXPECT_EQ(GroupOfRole(target), entry.group) << target.element << " " << RoleName(target.role);
        }
    }
    EXPECT_EQ(targets.size(), 120u);
    EXPECT_EQ(groups.size(), static_cast<std::size_t>(kColourGroupCount));
}

TEST(CatalogueTest, SourceIsOneOfTheTargets)
{
    for (const CapturedEntry& entry : CapturedEntries())
        EXPECT_THAT(entry.targets, Contains(entry.source)) << "entry " << entry.index;
}

// Group lookup, index lookup and GroupMembers must reach the same stored entry; the test compares
// pointers, not values.
TEST(CatalogueTest, GroupsLeadBackToTheirEntries)
{
    for (int g = 0; g < kColourGroupCount; ++g) {
        const auto group = static_cast<ColourGroup>(g);
        const CapturedEntry& entry = EntryOfGroup(group);
        EXPECT_EQ(entry.group, group) << GroupName(group);
        EXPECT_EQ(FindCapturedEntry(entry.index), &entry) << GroupName(group);
        EXPECT_EQ(GroupMembers(group).data(), entry.targets.data()) << GroupName(group);
    }
}

// Roles absent from every group: known elements under another role, unknown elements, and an empty
// name.
TEST(CatalogueTest, RolesOutsideTheGroupsHaveNoGroup)
{
    const ElementRole outside[] = {
        {"sec", ColourRole::Color},  // drawn with its screen's background
        {"Label44", ColourRole::FontColor},
        {"FlatProgressBar1", ColourRole::ColorShadow},
        {"Panel1", ColourRole::FontColor},
        {"Panel7", ColourRole::Color},
        {"", ColourRole::Color},
    };
    for (const ElementRole& role : outside)
        EXPECT_EQ(GroupOfRole(role), std::nullopt) << role.element << " " << RoleName(role.role);
}

// Expected fields of one captured entry, with the target count in place of the list.
struct CapturedCase {
    EntryIndex index;
    ColourGroup group;
    ElementRole source;
    std::size_t targetCount;
};

TEST(CatalogueTest, CapturedEntriesSpotCheck)
{
    using enum ColourRole;
    const CapturedCase cases[] = {
        {0, ColourGroup::AppText, {"sec", FontColor}, 1},
        {5, ColourGroup::SoftKeyText, {"button1", FontColor}, 12},
        {16, ColourGroup::CursorBackground, {"Label6", Color}, 3},
        {20, ColourGroup::InnerMenuBackground, {"Panel6", Color}, 7},
        {33, ColourGroup::PopupFrame, {"popap", ColorBorder}, 7},
        {41, ColourGroup::IconOutline, {"Label24", Color}, 21},
        {57, ColourGroup::OtherMainMenuBackground, {"FlatProgressBar12", Color}, 1},
    };
    for (const CapturedCase& expected : cases) {
        const CapturedEntry* entry = FindCapturedEntry(expected.index);
        ASSERT_NE(entry, nullptr) << expected.index;
        EXPECT_EQ(entry->group, expected.group) << expected.index;
        EXPECT_EQ(entry->source, expected.source) << expected.index;
        EXPECT_EQ(entry->targets.size(), expected.targetCount) << expected.index;
        // An index is captured or constant, never both.
        EXPECT_EQ(FindConstantEntry(expected.index), nullptr) << expected.index;
    }
    EXPECT_THAT(GroupMembers(ColourGroup::CursorFrame),
                ElementsAreArray<ElementRole>({{"Label6", ColorBorder}, {"Label6", ColorHighLight}, {"Label6", ColorShadow}}));
}

// Constant lines are 15 characters wide and carry opacity 000 only at kOpacity000Entry, which is
// 44. None of them is also captured.
TEST(CatalogueTest, OnlyEntry44HasOpacity000)
{
    for (const ConstantEntry& entry : ConstantEntries()) {
        EXPECT_EQ(entry.line.size(), 15u) << entry.index;
        EXPECT_EQ(entry.line.ends_with(" 000"), entry.index == kOpacity000Entry) << entry.index;
        EXPECT_EQ(entry.line.ends_with(" 100"), entry.index != kOpacity000Entry) << entry.index;
        EXPECT_EQ(FindCapturedEntry(entry.index), nullptr) << entry.index;
    }
    EXPECT_EQ(FindConstantEntry(44)->line, "240 240 240 000");
    for (const EntryIndex black : {24, 58, 59})
        EXPECT_EQ(FindConstantEntry(black)->line, "000 000 000 100") << black;
}

// Below, just above and far past 0 to 59, the binary search lands on no matching index.
TEST(CatalogueTest, IndicesOutsideTheSchemeFindNothing)
{
    for (const EntryIndex index : {-1, 60, 1000}) {
        EXPECT_EQ(FindCapturedEntry(index), nullptr) << index;
        EXPECT_EQ(FindConstantEntry(index), nullptr) << index;
    }
}

// RoleName and GroupName give the exact text written for them, and no two groups share a name.
TEST(CatalogueTest, NamesAsTheWindowsWriteThem)
{
    EXPECT_EQ(RoleName(ColourRole::FontColor), "Font.Color");
    EXPECT_EQ(RoleName(ColourRole::ColorHighLight), "ColorHighLight");
    EXPECT_EQ(GroupName(ColourGroup::WorkspaceBackground), "WorkspaceBackground");
    EXPECT_EQ(GroupName(ColourGroup::OtherMainMenuBackground), "OtherMainMenuBackground");

    std::set<std::string_view> groupNames;
    for (int g = 0; g < kColourGroupCount; ++g)
        groupNames.insert(GroupName(static_cast<ColourGroup>(g)));
    EXPECT_EQ(groupNames.size(), static_cast<std::size_t>(kColourGroupCount));
}
