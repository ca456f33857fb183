#pragma once

#include "tcolor.h"

// The classic desktop's system colours that the windows were designed against, fixed here so that
// every desktop shows the same: the platform's own palette differs from one desktop to the next.
inline constexpr TColor kDesktopButtonFace = 13160660;  // red 212, green 208, blue 200
inline constexpr TColor kDesktopWindowText = 0;
inline constexpr TColor kDesktopWindowFrame = 0;
