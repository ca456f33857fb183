#pragma once

#include "colour_role.h"
#include "tcolor.h"

#include <array>
#include <string>

enum class ElementKind {
    Screen,      // one of the six mock-up screens, 121 x 105 with a 1-pixel frame
    Label,       // filled rectangle with an optional one-line caption
    FlatButton,  // `Label6` (the menu cursor) and `popap`
    Swatch,      // `FlatProgressBar1` .. `FlatProgressBar12`
    Picture,     // `Image1` (battery), `Image2` (signal)
    Panel,       // `other`, the group box of the swatches
};

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct TextStyle {
    int pixelHeight = 11;  // 11 or 13
    bool bold = false;
    bool centred = false;
};

struct PreviewElement {
    std::string name;
    ElementKind kind = ElementKind::Label;
    std::string parent;  // the screen or `other`; empty for screens and `other` themselves
    Bounds bounds;       // inside the parent (a screen's inside starts after its frame); screens: in the window
    std::string caption; // UTF-8; may hold a line break in the labels of `other`
    TextStyle text;
    bool autoSize = false;       // the width and height follow the caption
    bool followsScreen = false;  // no background of its own: `Color` tracks the parent's until it is set
    std::string hint;            // empty: the screen's hint is shown
    std::array<TColor, kColourRoleCount> colours{};  // screens and `other` keep their frame in `ColorBorder`

    TColor Colour(ColourRole role) const { return colours[static_cast<int>(role)]; }
};
