#pragma once

#include "from_tcolor.h"
#include "system_colours.h"

#include <QColor>

// The classic desktop's system colours, as the looks borrow them by name.
inline constexpr QColor kDesktopColour{58, 110, 165};
inline constexpr QColor kActiveCaptionColour{10, 36, 106};
// A control's face, and the grey of its shadow edge and frame, until a look of its own replaces them.
inline constexpr QColor kButtonFaceColour = FromTColor(kDesktopButtonFace);
inline constexpr QColor kButtonShadowColour{128, 128, 128};
