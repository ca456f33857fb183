#pragma once

#include <QColor>

#include <cstdint>

// Colours in the window layouts and the scheme files are stored with red in the
// low byte; QColor takes the components one by one. The top byte is not a colour.
constexpr QColor FromTColor(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}
