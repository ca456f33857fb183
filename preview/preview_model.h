#pragma once

#include "colour_group.h"
#include "preview_element.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TextSize {
    int width = 0;
    int height = 0;
};

// The six mock-up screens and the swatch panel as plain data: the only place the edited
// scheme lives. Views draw from it and listen for changes; they keep no colours of their own.
class PreviewModel {
public:
    using ChangeListener = std::function<void(const PreviewElement&)>;
    using TextMeasure = std::function<TextSize(std::string_view caption, const TextStyle&)>;

    PreviewModel();

    // Screens and `other`, each followed by its children in stacking order.
    const std::vector<PreviewElement>& Elements() const { return elements_; }
    const PreviewElement* Find(std::string_view name) const;

    void SetRoleColour(std::string_view element, ColourRole role, TColor colour);
    TColor GetRoleColour(std::string_view element, ColourRole role) const;
    void SetGroupColour(ColourGroup group, TColor colour);

    // For `data` and `vremya`; an auto-sized label is measured again and grows to the right.
    void SetCaption(std::string_view element, std::string caption);
    void SetTextMeasure(TextMeasure measure);

    void SetChangeListener(ChangeListener listener);

    // The element's bounds in the window's client area.
    Bounds WindowBounds(const PreviewElement& element) const;

    // The element that takes a click at a point of the window's client area, or nullptr on the bare window.
    const PreviewElement* HitTest(int x, int y) const;
    // The tooltip for a point: the element's hint, else its screen's; empty in `other` and outside.
    std::string_view HintAt(int x, int y) const;

private:
    std::vector<PreviewElement> elements_;
};
