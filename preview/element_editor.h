#pragma once

#include "colour_group.h"
#include "preview_model.h"
#include "tcolor.h"

#include <functional>
#include <optional>
#include <string_view>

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
    // True when the user confirmed a colour, which the whole group then takes.
    bool PickColour(ColourGroup group, const ColourDialog& dialog);
    void Hide(int chooser);

    PreviewModel& model_;
    std::optional<int> visible_;
    TColor dialogColour_ = 0;
};
