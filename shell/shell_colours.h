#pragma once

#include "preview_layout.h"
#include "tcolor.h"

// The colours of the window shell, as TColor values (red in the low byte). The window's own
// colour and the navy of the group boxes come with the preview's layout.
inline constexpr TColor kShellBlue = 6956042;  // red 10, green 36, blue 106: frames, menus, title buttons
inline constexpr TColor kSkyBlue = 0xF0CAA6;   // red 166, green 202, blue 240
inline constexpr TColor kAqua = 0xFFFF00;      // red 0, green 255, blue 255
