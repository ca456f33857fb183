#pragma once

#include "colour_group.h"

#include <span>
#include <string_view>

// What a click on a preview element does: open a chooser, or pick a colour for a group at once.
struct ElementCommand {
    enum class Kind { OpenChooser, PickColour };
    std::string_view element;  // `Label1`
    std::string_view handler;  // `Label1Click`
    Kind kind;
    int chooser;        // index into Choosers(), for OpenChooser
    ColourGroup group;  // for PickColour
};

// One row per element that has a command.
std::span<const ElementCommand> ElementCommands();

// nullptr for elements that take a click and do nothing.
const ElementCommand* FindElementCommand(std::string_view element);
