#pragma once

#include <cstdint>

// A colour as the scheme files and the window layouts store it:
// red in bits 0-7, green in bits 8-15, blue in bits 16-23.
using TColor = std::uint32_t;

// Each number keeps only its low 8 bits: 300 gives 44, -1 gives 255. Nothing is clamped.
constexpr TColor ComposeColor(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return (static_cast<TColor>(red) & 0xFF) | ((static_cast<TColor>(green) & 0xFF) << 8)
        | ((static_cast<TColor>(blue) & 0xFF) << 16);
}

constexpr int RedOf(TColor colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GreenOf(TColor colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int BlueOf(TColor colour) { return static_cast<int>((colour >> 16) & 0xFF); }
