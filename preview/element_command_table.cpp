/*
 * A constant table maps each preview element that reacts to a click to its handler name and its
 * action: open a chooser by its index in Choosers(), or pick a colour for one group at once.
 * Several elements share a handler, such as Label3 with Label1Click and the soft keys with
 * button1Click or button2Click. ElementCommands hands out the whole table, and FindElementCommand
 * looks up one row by element name. The two row builders fill only the field their kind uses.
 */
#include "element_command_table.h"

#include <algorithm>
#include <array>

namespace {

using enum ColourGroup;

// Choosers() lists GroupBox1 to GroupBox7 in order, so a GroupBox number minus one is its index;
// GroupBox(4) is 3.
constexpr int GroupBox(int number)
{
    return number - 1;
}

constexpr ElementCommand Opens(std::string_view element, std::string_view handler, int chooser)
{
    // An OpenChooser row's group is a value-initialised ColourGroup and carries no meaning; only
    // the chooser index is read.
    return {element, handler, ElementCommand::Kind::OpenChooser, chooser, ColourGroup{}};
}

constexpr ElementCommand Picks(std::string_view element, std::string_view handler, ColourGroup group)
{
    // A PickColour row's chooser is -1, which is no index, since only OpenChooser rows index
    // Choosers().
    return {element, handler, ElementCommand::Kind::PickColour, -1, group};
}

// Elements missing here (the 1-pixel lines of the bars, the icon tabs and outlines, the pictures,
// the labels of `other`) take a click and do nothing.
constexpr std::array kCommands = std::to_array<ElementCommand>({
    Opens("Label1",             "Label1Click",             GroupBox(1)),
    Opens("Label3",             "Label1Click",             GroupBox(1)),
    Opens("button1",            "button1Click",            GroupBox(2)),
    Opens("buttons3",           "button1Click",            GroupBox(2)),
    Opens("buttons5",           "button1Click",            GroupBox(2)),
    Opens("buttons7",           "button1Click",            GroupBox(2)),
    Opens("buttons9",           "button1Click",            GroupBox(2)),
    Opens("buttons11",          "button1Click",            GroupBox(2)),
    Opens("button2",            "button2Click",            GroupBox(2)),
    Opens("buttons4",           "button2Click",            GroupBox(2)),
    Opens("buttons6",           "button2Click",            GroupBox(2)),
    Opens("buttons8",           "button2Click",            GroupBox(2)),
    Opens("buttons10",          "button2Click",            GroupBox(2)),
    Opens("buttons12",          "button2Click",            GroupBox(2)),
    Opens("Label6",             "Label6Click",             GroupBox(3)),
    Opens("popap",              "popapClick",              GroupBox(4)),
    Opens("Label17",            "Label17Click",            GroupBox(4)),
    Opens("Label18",            "Label18Click",            GroupBox(4)),
    Opens("Label15",            "Label15Click",            GroupBox(5)),
    Opens("Label16",            "Label16Click",            GroupBox(6)),
    Opens("Label22",            "Label22Click",            GroupBox(7)),
    Opens("Label38",            "Label38Click",            GroupBox(7)),
    Opens("Label56",            "Label56Click",            GroupBox(7)),

    Picks("Panel1",             "Panel1Click",             WorkspaceBackground),
    Picks("Panel2",             "Panel2Click",             WorkspaceBackground),
    Picks("Panel4",             "Panel4Click",             WorkspaceBackground),
    Picks("Panel5",             "Panel5Click",             WorkspaceBackground),
    Picks("Panel3",             "Panel3Click",             InnerMenuBackground),
    Picks("Panel6",             "Panel6Click",             InnerMenuBackground),
    Picks("Label7",             "Label7Click",             MenuItemText),
    Picks("Label9",             "Label7Click",             MenuItemText),
    Picks("Label58",            "Label58Click",            MenuItemText),
    Picks("Label59",            "Label59Click",            MenuItemText),
    Picks("Label60",            "Label60Click",            MenuItemText),
    Picks("sec",                "secClick",                AppText),
    Picks("operator",           "operatorClick",           StandbyText),
    Picks("data",               "dataClick",               StandbyText),
    Picks("vremya",             "vremyaClick",             StandbyText),
    Picks("Label4",             "Label4Click",             MenuBarNumberText),
    Picks("scrollbar",          "scrollbarClick",          ScrollBarLine),
    Picks("polzynok",           "polzynokClick",           ScrollBarThumb),
    Picks("Label2",             "Label2Click",             PopupFrame),
    Picks("Label12",            "Label12Click",            PopupFrame),
    Picks("Label13",            "Label13Click",            PopupFrame),
    Picks("Label14",            "Label14Click",            PopupFrame),
    Picks("FlatProgressBar1",   "FlatProgressBar1Click",   OtherPhone),
    Picks("FlatProgressBar2",   "FlatProgressBar2Click",   OtherAddress),
    Picks("FlatProgressBar3",   "FlatProgressBar3Click",   OtherEmail),
    Picks("FlatProgressBar4",   "FlatProgressBar4Click",   OtherCursorShadow),
    Picks("FlatProgressBar5",   "FlatProgressBar5Click",   OtherStandbyOutline),
    Picks("FlatProgressBar6",   "FlatProgressBar6Click",   OtherPopupShadow),
    Picks("FlatProgressBar7",   "FlatProgressBar7Click",   OtherIconCorners),
    Picks("FlatProgressBar8",   "FlatProgressBar8Click",   OtherCalendarDays),
    Picks("FlatProgressBar9",   "FlatProgressBar9Click",   OtherCalendarDigits),
    Picks("FlatProgressBar10",  "FlatProgressBar10Click",  OtherAddressBookNames),
    Picks("FlatProgressBar11",  "FlatProgressBar11Click",  OtherInputText),
    Picks("FlatProgressBar12",  "FlatProgressBar12Click",  OtherMainMenuBackground),
});

}  // namespace

std::span<const ElementCommand> ElementCommands()
{
    // The span views the static table, so it stays valid for the whole program.
    return kCommands;
}

const ElementCommand* FindElementCommand(std::string_view element)
{
    // Linear search comparing each row's element through the projection; each element name appears
    // in one row only, so the row found does not depend on order.
    const auto found = std::ranges::find(kCommands, element, &ElementCommand::element);
    // The pointer is into the static table and stays valid; nullptr means the element takes the
    // click and does nothing.
    return found == kCommands.end() ? nullptr : &*found;
}
