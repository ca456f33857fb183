#pragma once

#include <QColor>

// The classic desktop's system colours. The looks borrow them by name, and the
// platform's own palette differs from one desktop to the next, so they are fixed here.
inline constexpr QColor kDesktopColour{58, 110, 165};
inline constexpr QColor kActiveCaptionColour{10, 36, 106};
// A control's face, and the grey of its shadow edge and frame, until a look of its own replaces them.
inline constexpr QColor kButtonFaceColour{212, 208, 200};
inline constexpr QColor kButtonShadowColour{128, 128, 128};
