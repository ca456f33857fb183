#pragma once

#include "preview_element.h"
#include "system_colours.h"
#include "tcolor.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

inline constexpr TColor kMainWindowColour = 13160660;
inline constexpr TColor kNavy = 0x800000;

// One element as it stands before the first scheme is applied.
struct LayoutRow {
    std::string_view name;
    ElementKind kind;
    std::string_view parent;  // empty for the screens and `other`
    Bounds bounds;
    std::string_view caption;
    TextStyle text;
    bool autoSize;
    std::optional<TColor> background;  // nothing: the parent's `Color` shows until one is set
    std::string_view hint;
};

// Screens and `other`, each followed by its children in stacking order.
std::span<const LayoutRow> PreviewLayout();

// Every colour role of the element before the first scheme; `parentColour` shows through a missing background.
std::array<TColor, kColourRoleCount> InitialColours(const LayoutRow& row, TColor parentColour);
