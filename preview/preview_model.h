#pragma once

#include "colour_group.h"
#include "preview_element.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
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

    // Screens and `other`, each followed by its children in stacking order. Never resized, so
    // pointers to elements stay valid as long as the model.
    const std::vector<PreviewElement>& Elements() const { return elements_; }
    const PreviewElement* Find(std::string_view name) const;

    void SetRoleColour(std::string_view element, ColourRole role, TColor colour);
    TColor GetRoleColour(std::string_view element, ColourRole role) const;
    void SetGroupColour(ColourGroup group, TColor colour);
    // The colour of the group's first member; once a scheme is applied, that of every member.
    TColor GroupColour(ColourGroup group) const;
    // The colour saving writes for the group: that of its entry's source, which may be another member.
    TColor SourceColour(ColourGroup group) const;

    // For `data` and `vremya`. An auto-sized label takes the measured size of its new caption, left
    // and top staying put; until a measure is set, bounds stay as laid out.
    void SetCaption(std::string_view element, std::string caption);
    void SetTextMeasure(TextMeasure measure);

    // Called with every element whose colour or caption was stored, once per stored role.
    void SetChangeListener(ChangeListener listener);

    // The element's bounds in the window's client area.
    Bounds WindowBounds(const PreviewElement& element) const;

    // The element that takes a click at a point of the window's client area, or nullptr on the bare window.
    const PreviewElement* HitTest(int x, int y) const;
    // The tooltip for a point: the element's hint, else its screen's; empty in `other` and outside.
    // Over a text that reads badly on its background a second line says so.
    std::string HintAt(int x, int y) const;
    // The same for the element itself, wherever it lies.
    std::string HintOf(const PreviewElement& element) const;

private:
    struct MemberRole {
        std::size_t element;
        ColourRole role;
    };
    // A screen or `other` and the index range of its children.
    struct Family {
        std::size_t container;
        std::size_t firstChild;
        std::size_t endChild;
    };

    std::size_t IndexOf(std::string_view name) const;
    void StoreColour(std::size_t element, ColourRole role, TColor colour);
    void Notify(std::size_t element) const;
    Bounds WindowBoundsAt(std::size_t element) const;
    const PreviewElement* HitInFamily(const Family& family, int x, int y) const;

    std::vector<PreviewElement> elements_;
    std::map<std::string, std::size_t, std::less<>> indexByName_;
    std::vector<std::size_t> parentOf_;  // a container is its own parent
    std::vector<Family> families_;
    std::vector<std::vector<std::size_t>> followers_;  // children that take their container's `Color`
    std::array<std::vector<MemberRole>, kColourGroupCount> groupMembers_;
    // Found once: saving reads every source, and a look-up by name costs a search of the names.
    std::array<MemberRole, kColourGroupCount> groupSources_;
    ChangeListener listener_;
    TextMeasure measure_;
};
