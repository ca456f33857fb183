/*
 * Maps each ColourGroup to its name through a table indexed by the enumerator's value. The table's
 * order must therefore follow the enum's declaration order.
 */
#include "colour_group.h"

#include <array>

std::string_view GroupName(ColourGroup group)
{
    // The array is sized by kColourGroupCount: one name too many fails to compile, and one too few
    // leaves an empty view at the end. A new group needs its name at the same position as its
    // enumerator.
    static constexpr std::array<std::string_view, kColourGroupCount> names = {
        "WorkspaceBackground",
        "InnerMenuBackground",
        "MenuItemText",
        "AppText",
        "StandbyText",
        "MenuBarText",
        "MenuBarBackground",
        "MenuBarUnderline",
        "MenuBarNumberText",
        "SoftKeyText",
        "SoftKeyBackground",
        "CursorText",
        "CursorBackground",
        "CursorFrame",
        "ScrollBarLine",
        "ScrollBarThumb",
        "PopupText",
        "PopupBackground",
        "PopupFrame",
        "PopupTitleText",
        "PopupTitleBackground",
        "PopupTitleUnderline",
        "PopupCursorText",
        "PopupCursorBackground",
        "IconOutline",
        "IconBackground",
        "OtherPhone",
        "OtherAddress",
        "OtherEmail",
        "OtherCursorShadow",
        "OtherStandbyOutline",
        "OtherPopupShadow",
        "OtherIconCorners",
        "OtherCalendarDays",
        "OtherCalendarDigits",
        "OtherAddressBookNames",
        "OtherInputText",
        "OtherMainMenuBackground",
    };
    // The cast gives the enumerator's position, so the group must be one of the 38 declared
    // values.
    return names[static_cast<int>(group)];
}
