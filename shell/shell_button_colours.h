#pragma once

#include "flat_button_look.h"
#include "from_tcolor.h"
#include "shell_colours.h"

// The title buttons of both windows and the name prompt's buttons: the shell's blue in every
// state, a sky-blue frame, aqua edges under the pointer, white captions.
inline const FlatButtonColours kShellButtonColours{
    FromTColor(kShellBlue), FromTColor(kShellBlue), FromTColor(kShellBlue), FromTColor(kSkyBlue),
    FromTColor(kAqua),      FromTColor(kAqua),      Qt::white,
};
