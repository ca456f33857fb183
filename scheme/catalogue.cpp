/*
 * Maps the 60 entries of a scheme onto the preview's elements. A captured entry names one colour
 * group, every element role that takes its colour, and the one role saving reads back. Every other
 * entry is constant and carries the fixed line saving writes. Lookups work three ways: by entry
 * index through binary search on the ascending tables, by group through an array built at compile
 * time, and by element role through a sorted list built on first use.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using enum ColourRole;
using enum ColourGroup;

// The members of each colour group, in the order the preview sets them.
constexpr ElementRole kWorkspaceBackground[] = {{"Panel1", Color}, {"Panel2", Color}, {"Panel4", Color}, {"Panel5", Color}};
// One element can belong to two groups through different roles: Label7's Color is here, while its
// FontColor is in kMenuItemText.
constexpr ElementRole kInnerMenuBackground[] = {{"Panel3", Color}, {"Panel6", Color}, {"Label7", Color}, {"Label9", Color},
                                                {"Label58", Color}, {"Label59", Color}, {"Label60", Color}};
constexpr ElementRole kMenuItemText[] = {{"Label7", FontColor}, {"Label9", FontColor}, {"Label58", FontColor},
                                         {"Label59", FontColor}, {"Label60", FontColor}};
constexpr ElementRole kAppText[] = {{"sec", FontColor}};
constexpr ElementRole kStandbyText[] = {{"operator", FontColor}, {"data", FontColor}, {"vremya", FontColor}};
constexpr ElementRole kMenuBarText[] = {{"Label1", FontColor}, {"Label3", FontColor}};
constexpr ElementRole kMenuBarBackground[] = {{"Label1", Color}, {"Label3", Color}, {"Label4", Color}};
constexpr ElementRole kMenuBarUnderline[] = {{"line1", Color}, {"line2", Color}};
constexpr ElementRole kMenuBarNumberText[] = {{"Label4", FontColor}};
constexpr ElementRole kSoftKeyText[] = {
    {"button1", FontColor},   {"button2", FontColor},   {"buttons3", FontColor}, {"buttons4", FontColor},
    {"buttons5", FontColor},  {"buttons6", FontColor},  {"buttons7", FontColor}, {"buttons8", FontColor},
    {"buttons9", FontColor},  {"buttons10", FontColor}, {"buttons11", FontColor}, {"buttons12", FontColor}};
constexpr ElementRole kSoftKeyBackground[] = {
    {"button1", Color},  {"button2", Color},   {"buttons3", Color},  {"buttons4", Color},
    {"buttons5", Color}, {"buttons6", Color},  {"buttons7", Color},  {"buttons8", Color},
    {"buttons9", Color}, {"buttons10", Color}, {"buttons11", Color}, {"buttons12", Color}};
constexpr ElementRole kCursorText[] = {{"Label6", FontColor}};
// Label6 joins this group with three roles and the frame group below with three more. Groups are
// keyed on element and role together, so these six do not clash.
constexpr ElementRole kCursorBackground[] = {{"Label6", Color}, {"Label6", ColorDown}, {"Label6", ColorFocused}};
constexpr ElementRole kCursorFrame[] = {{"Label6", ColorBorder}, {"Label6", ColorHighLight}, {"Label6", ColorShadow}};
constexpr ElementRole kScrollBarLine[] = {{"scrollbar", Color}};
constexpr ElementRole kScrollBarThumb[] = {{"polzynok", Color}};
constexpr ElementRole kPopupText[] = {{"popap", FontColor}, {"Label17", FontColor}, {"Label18", FontColor}};
constexpr ElementRole kPopupBackground[] = {{"popap", Color}, {"popap", ColorDown}, {"popap", ColorFocused},
                                            {"Label17", Color}, {"Label18", Color}};
// Mixes popap's three frame roles with the Color of four other labels, so this group colours seven
// roles.
constexpr ElementRole kPopupFrame[] = {{"popap", ColorBorder}, {"popap", ColorHighLight}, {"popap", ColorShadow},
                                       {"Label2", Color}, {"Label12", Color}, {"Label13", Color}, {"Label14", Color}};
constexpr ElementRole kPopupTitleText[] = {{"Label15", FontColor}};
constexpr ElementRole kPopupTitleBackground[] = {{"Label15", Color}};
constexpr ElementRole kPopupTitleUnderline[] = {{"Label21", Color}};
constexpr ElementRole kPopupCursorText[] = {{"Label16", FontColor}};
constexpr ElementRole kPopupCursorBackground[] = {{"Label16", Color}};
constexpr ElementRole kIconOutline[] = {
    {"Label24", Color}, {"Label25", Color}, {"Label26", Color}, {"Label27", Color}, {"Label28", Color},
    {"Label29", Color}, {"Label30", Color}, {"Label31", Color}, {"Label32", Color}, {"Label33", Color},
    {"Label34", Color}, {"Label35", Color}, {"Label36", Color}, {"Label37", Color}, {"Label49", Color},
    {"Label50", Color}, {"Label51", Color}, {"Label52", Color}, {"Label53", Color}, {"Label54", Color},
    {"Label55", Color}};
constexpr ElementRole kIconBackground[] = {{"Label22", Color}, {"Label23", Color}, {"Label38", Color},
                                           {"Label39", Color}, {"Label56", Color}, {"Label57", Color}};
// Each Other group has one member, which is also its entry's source.
constexpr ElementRole kOtherPhone[] = {{"FlatProgressBar1", Color}};
constexpr ElementRole kOtherAddress[] = {{"FlatProgressBar2", Color}};
constexpr ElementRole kOtherEmail[] = {{"FlatProgressBar3", Color}};
constexpr ElementRole kOtherCursorShadow[] = {{"FlatProgressBar4", Color}};
constexpr ElementRole kOtherStandbyOutline[] = {{"FlatProgressBar5", Color}};
constexpr ElementRole kOtherPopupShadow[] = {{"FlatProgressBar6", Color}};
constexpr ElementRole kOtherIconCorners[] = {{"FlatProgressBar7", Color}};
constexpr ElementRole kOtherCalendarDays[] = {{"FlatProgressBar8", Color}};
constexpr ElementRole kOtherCalendarDigits[] = {{"FlatProgressBar9", Color}};
constexpr ElementRole kOtherAddressBookNames[] = {{"FlatProgressBar10", Color}};
constexpr ElementRole kOtherInputText[] = {{"FlatProgressBar11", Color}};
constexpr ElementRole kOtherMainMenuBackground[] = {{"FlatProgressBar12", Color}};

// Ascending EntryIndex. The targets are the group's members; the source is the member saving reads.
constexpr CapturedEntry kCapturedEntries[] = {
    {0, AppText, {"sec", FontColor}, kAppText},
    {1, WorkspaceBackground, {"Panel1", Color}, kWorkspaceBackground},
    {2, MenuBarText, {"Label1", FontColor}, kMenuBarText},
    {3, MenuBarBackground, {"Label1", Color}, kMenuBarBackground},
    {4, MenuBarNumberText, {"Label4", FontColor}, kMenuBarNumberText},
    {5, SoftKeyText, {"button1", FontColor}, kSoftKeyText},
    {6, SoftKeyBackground, {"button1", Color}, kSoftKeyBackground},
    {10, OtherPhone, {"FlatProgressBar1", Color}, kOtherPhone},
    {12, OtherEmail, {"FlatProgressBar3", Color}, kOtherEmail},
    {14, OtherAddress, {"FlatProgressBar2", Color}, kOtherAddress},
    {15, CursorText, {"Label6", FontColor}, kCursorText},
    {16, CursorBackground, {"Label6", Color}, kCursorBackground},
    {17, CursorFrame, {"Label6", ColorBorder}, kCursorFrame},
    {18, OtherCursorShadow, {"FlatProgressBar4", Color}, kOtherCursorShadow},
    {19, MenuItemText, {"Label7", FontColor}, kMenuItemText},
    {20, InnerMenuBackground, {"Panel6", Color}, kInnerMenuBackground},
    {21, MenuBarUnderline, {"line1", Color}, kMenuBarUnderline},
    {22, StandbyText, {"operator", FontColor}, kStandbyText},
    {23, OtherStandbyOutline, {"FlatProgressBar5", Color}, kOtherStandbyOutline},
    {27, ScrollBarThumb, {"polzynok", Color}, kScrollBarThumb},
    {28, ScrollBarLine, {"scrollbar", Color}, kScrollBarLine},
    {29, PopupText, {"popap", FontColor}, kPopupText},
    {30, PopupBackground, {"popap", Color}, kPopupBackground},
    {31, PopupTitleText, {"Label15", FontColor}, kPopupTitleText},
    {32, PopupTitleBackground, {"Label15", Color}, kPopupTitleBackground},
    {33, PopupFrame, {"popap", ColorBorder}, kPopupFrame},
    {34, OtherPopupShadow, {"FlatProgressBar6", Color}, kOtherPopupShadow},
    {35, PopupCursorText, {"Label16", FontColor}, kPopupCursorText},
    {36, PopupCursorBackground, {"Label16", Color}, kPopupCursorBackground},
    {37, PopupTitleUnderline, {"Label21", Color}, kPopupTitleUnderline},
    {41, IconOutline, {"Label24", Color}, kIconOutline},
    {42, IconBackground, {"Label22", Color}, kIconBackground},
    {43, OtherIconCorners, {"FlatProgressBar7", Color}, kOtherIconCorners},
    {45, OtherCalendarDays, {"FlatProgressBar8", Color}, kOtherCalendarDays},
    {51, OtherCalendarDigits, {"FlatProgressBar9", Color}, kOtherCalendarDigits},
    {55, OtherAddressBookNames, {"FlatProgressBar10", Color}, kOtherAddressBookNames},
    {56, OtherInputText, {"FlatProgressBar11", Color}, kOtherInputText},
    {57, OtherMainMenuBackground, {"FlatProgressBar12", Color}, kOtherMainMenuBackground},
};

// Ascending EntryIndex. Each line is the one the scheme `tin` holds at that entry.
constexpr ConstantEntry kConstantEntries[] = {
    {7, "064 064 064 100"},  {8, "224 224 192 100"},  {9, "160 000 000 100"},  {11, "032 160 192 100"},
    {13, "224 160 000 100"}, {24, "000 000 000 100"}, {25, "240 176 000 100"}, {26, "192 096 000 100"},
    {38, "240 240 240 100"}, {39, "240 176 000 100"}, {40, "240 208 000 100"}, {44, "240 240 240 000"},
    {46, "128 224 128 100"}, {47, "240 000 000 100"}, {48, "240 240 240 100"}, {49, "192 192 192 100"},
    {50, "240 000 000 100"}, {52, "128 000 000 100"}, {53, "192 144 000 100"}, {54, "176 000 000 100"},
    {58, "000 000 000 100"}, {59, "000 000 000 100"},
};

// Maps a ColourGroup to its captured entry and is filled at compile time by walking
// kCapturedEntries. A group with no entry stays null, and if two entries shared a group the later
// one would win.
constexpr auto kEntryOfGroup = [] {
    std::array<const CapturedEntry*, kColourGroupCount> entries{};
    for (const CapturedEntry& entry : kCapturedEntries)
        entries[static_cast<int>(entry.group)] = &entry;
    return entries;
}();

// Orders roles by element name, comparing characters, and then by role. The same order sorts the
// role list and searches it, so the two always agree.
bool RoleLess(const ElementRole& a, const ElementRole& b)
{
    return std::pair(a.element, a.role) < std::pair(b.element, b.role);
}

// Binary search on index, which works only because both tables are in ascending index order. An
// absent index lands on the next larger entry or the end and yields nullptr: in the captured table
// 8 lands on 10, -1 lands on 0, and 60 lands on the end.
template <typename Entry>
const Entry* FindByIndex(std::span<const Entry> entries, EntryIndex index)
{
    const auto found = std::ranges::lower_bound(entries, index, {}, &Entry::index);
    return found != entries.end() && found->index == index ? &*found : nullptr;
}

}  // namespace

std::span<const CapturedEntry> CapturedEntries() { return kCapturedEntries; }
std::span<const ConstantEntry> ConstantEntries() { return kConstantEntries; }

const CapturedEntry* FindCapturedEntry(EntryIndex index) { return FindByIndex(CapturedEntries(), index); }
const ConstantEntry* FindConstantEntry(EntryIndex index) { return FindByIndex(ConstantEntries(), index); }

// group must be a valid enumerator whose entry exists, because the stored pointer is dereferenced
// directly.
const CapturedEntry& EntryOfGroup(ColourGroup group) { return *kEntryOfGroup[static_cast<int>(group)]; }

// A view of the group's static member array, in the order listed above.
std::span<const ElementRole> GroupMembers(ColourGroup group) { return EntryOfGroup(group).targets; }

std::optional<ColourGroup> GroupOfRole(ElementRole role)
{
    using RoleGroup = std::pair<ElementRole, ColourGroup>;
    // Built on first call from every target of every captured entry, 120 pairs in all. It is then
    // sorted with RoleLess so lookups can use binary search. A role listed under two groups would
    // make the result depend on sort order; each target in the tables appears once.
    static const std::vector<RoleGroup> byRole = [] {
        std::vector<RoleGroup> pairs;
        for (const CapturedEntry& entry : kCapturedEntries)
            for (const ElementRole& target : entry.targets)
                pairs.emplace_back(target, entry.group);
        std::ranges::sort(pairs, RoleLess, &RoleGroup::first);
        return pairs;
    }();

    // lower_bound returns the first pair not less than role, so an absent role lands on a
    // neighbour, and the equality test turns that into nullopt. {"Label7", FontColor} finds
    // MenuItemText, while {"sec", Color} lands on a different pair and yields nothing.
    const auto found = std::ranges::lower_bound(byRole, role, RoleLess, &RoleGroup::first);
    if (found == byRole.end() || !(found->first == role))
        return std::nullopt;
    return found->second;
}
