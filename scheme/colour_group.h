/*
 * Declares the colour groups in a fixed order, their count and the lookup of each group's name.
 * Each group's declaration position is its integer value, and GroupName uses that value as a table
 * index.
 */
#pragma once

#include <string_view>

// The 38 colour groups of the preview, one per captured scheme entry.
enum class ColourGroup {
    // WorkspaceBackground is 0, and each following enumerator is one more, up to
    // OtherMainMenuBackground at 37.
    WorkspaceBackground,
    InnerMenuBackground,
    MenuItemText,
    AppText,
    StandbyText,
    MenuBarText,
    MenuBarBackground,
    MenuBarUnderline,
    MenuBarNumberText,
    SoftKeyText,
    SoftKeyBackground,
    CursorText,
    CursorBackground,
    CursorFrame,
    ScrollBarLine,
    ScrollBarThumb,
    PopupText,
    PopupBackground,
    PopupFrame,
    PopupTitleText,
    PopupTitleBackground,
    PopupTitleUnderline,
    PopupCursorText,
    PopupCursorBackground,
    IconOutline,
    IconBackground,
    OtherPhone,
    OtherAddress,
    OtherEmail,
    OtherCursorShadow,
    OtherStandbyOutline,
    OtherPopupShadow,
    OtherIconCorners,
    OtherCalendarDays,
    OtherCalendarDigits,
    OtherAddressBookNames,
    OtherInputText,
    OtherMainMenuBackground,
};
// Must equal the number of enumerators above, since it sizes the name table in colour_group.cpp.
inline constexpr int kColourGroupCount = 38;

// The group's name as written above, e.g. "WorkspaceBackground".
std::string_view GroupName(ColourGroup group);
