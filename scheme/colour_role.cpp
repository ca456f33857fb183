/*
 * Gives each ColourRole its attribute name from a table kept in enumerator order; FontColor reads
 * "Font.Color".
 */
#include "colour_role.h"

#include <array>

std::string_view RoleName(ColourRole role)
{
    static constexpr std::array<std::string_view, kColourRoleCount> names = {
        "Color", "Font.Color", "ColorFocused", "ColorDown", "ColorBorder", "ColorHighLight", "ColorShadow",
    };
    return names[static_cast<int>(role)];
}
