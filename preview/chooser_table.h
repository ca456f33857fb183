#pragma once

#include "colour_group.h"
#include "preview_element.h"

#include <span>
#include <string_view>

// An option button of an aspect chooser: opens the colour dialog for one group.
struct ChooserOption {
    std::string_view button;   // `FlatButton13`
    std::string_view caption;  // "Шрифт"
    int left;                  // inside the chooser's inner panel
    int width;
    ColourGroup group;
    std::string_view handler;  // `FlatButton13Click`
};

// One of the seven aspect choosers `GroupBox1` .. `GroupBox7`.
struct Chooser {
    std::string_view name;      // `GroupBox1`
    std::string_view caption;   // "верхний менюбар"
    std::string_view question;  // a '\n' marks where a two-line question breaks
    Bounds questionBounds;      // inside the chooser
    bool questionCentred;
    std::span<const ChooserOption> options;
    std::string_view closeButton;   // `FlatButton12`
    std::string_view closeHandler;  // `FlatButton12Click`
};

// `GroupBox1` .. `GroupBox7` in this order: a chooser's index is its number minus one.
std::span<const Chooser> Choosers();

// The option of that button (`FlatButton13`); nullptr for a close button.
const ChooserOption* FindChooserOption(std::string_view button);

// All seven share one place in the window and one arrangement inside.
inline constexpr Bounds kChooserBounds{8, 272, 225, 97};
inline constexpr Bounds kChooserPanelBounds{8, 48, 209, 41};  // the inner panel of the option buttons
inline constexpr int kChooserOptionTop = 8;                   // inside the inner panel
inline constexpr int kChooserOptionHeight = 25;
inline constexpr Bounds kChooserCloseBounds{206, 8, 17, 17};
