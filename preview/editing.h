#pragma once

#include "colour_group.h"
#include "preview_element.h"
#include "preview_model.h"
#include "tcolor.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

// An option button of an aspect chooser: opens the colour dialog for one group.
struct ChooserOption {
    std::string_view button;   // `FlatButton13`
    std::string_view caption;  // "Шрифт"
    int left;                  // inside the chooser's inner panel
    int width;
    ColourGroup group;
};

// One of the seven aspect choosers `GroupBox1` .. `GroupBox7`.
struct Chooser {
    std::string_view name;      // `GroupBox1`
    std::string_view caption;   // "верхний менюбар"
    std::string_view question;  // a '\n' marks where a two-line question breaks
    Bounds questionBounds;      // inside the chooser
    bool questionCentred;
    std::span<const ChooserOption> options;
    std::string_view closeButton;  // `FlatButton12`
};

std::span<const Chooser> Choosers();

// What a click on a preview element does: open a chooser, or pick a colour for a group at once.
struct ElementCommand {
    enum class Kind { OpenChooser, PickColour };
    std::string_view element;  // `Label1`
    std::string_view handler;  // `Label1Click`
    Kind kind;
    int chooser;        // index into Choosers(), for OpenChooser
    ColourGroup group;  // for PickColour
};

// nullptr for elements that take a click and do nothing.
const ElementCommand* FindElementCommand(std::string_view element);

// Shows the colour dialog on `current`; returns the confirmed colour or nothing when cancelled.
using ColourDialog = std::function<std::optional<TColor>(TColor current)>;

// The editing state: which chooser is visible and the colour dialog's current colour.
class ElementEditor {
public:
    explicit ElementEditor(PreviewModel& model);

    // A click on a preview element (after the model's hit test).
    void ClickElement(std::string_view element, const ColourDialog& dialog);
    // A click on an option or close button of a chooser.
    void ClickChooserButton(std::string_view button, const ColourDialog& dialog);

    std::optional<int> VisibleChooser() const { return visible_; }
    TColor DialogColour() const { return dialogColour_; }

private:
    PreviewModel& model_;
    std::optional<int> visible_;
    TColor dialogColour_ = 0;
};
