#pragma once

#include <QFont>

// Character heights of the window font at its two point sizes.
inline constexpr int kEightPointPixels = 11;
inline constexpr int kTenPointPixels = 13;

// The font every text of the windows uses, sized in pixels so that layouts made
// for a 96-dpi screen keep their proportions on any screen.
QFont WindowFont(int pixelHeight, bool bold = false);
