#pragma once

#include <string_view>

// The colour attributes of a preview element.
enum class ColourRole { Color, FontColor, ColorFocused, ColorDown, ColorBorder, ColorHighLight, ColorShadow };
inline constexpr int kColourRoleCount = 7;

// "Color", "Font.Color", "ColorFocused", ...
std::string_view RoleName(ColourRole role);

// One colour attribute of one named preview element, e.g. `Label6` `ColorBorder`.
struct ElementRole {
    std::string_view element;
    ColourRole role;
    friend bool operator==(const ElementRole&, const ElementRole&) = default;
};
