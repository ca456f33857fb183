#include "preview_model.h"

#include "readability.h"

#include <functional>

namespace {

// Children of a screen start inside its 1-pixel frame; those of `other` at its outer corner.
int ChildOrigin(const PreviewElement& container)
{
    return container.kind == ElementKind::Screen ? 1 : 0;
}

Bounds ChildArea(const PreviewElement& container)
{
    const int inset = ChildOrigin(container);
    const Bounds& outer = container.bounds;
    return {outer.left + inset, outer.top + inset, outer.width - 2 * inset, outer.height - 2 * inset};
}

// Flat buttons and swatches are drawn over every label of their parent, whatever the order.
bool LiesAboveLabels(ElementKind kind)
{
    return kind == ElementKind::FlatButton || kind == ElementKind::Swatch;
}

}  // namespace

Bounds PreviewModel::WindowBounds(const PreviewElement& element) const
{
    // A view asks for every element it draws: the model's own elements are found by their address,
    // not by their name; an element of another model by its name.
    const std::less<const PreviewElement*> before;
    const PreviewElement* first = elements_.data();
    if (!before(&element, first) && before(&element, first + elements_.size()))
        return WindowBoundsAt(static_cast<std::size_t>(&element - first));
    return WindowBoundsAt(IndexOf(element.name));
}

Bounds PreviewModel::WindowBoundsAt(std::size_t index) const
{
    const PreviewElement& element = elements_[index];
    const std::size_t parentIndex = parentOf_[index];
    if (parentIndex == index)
        return element.bounds;
    const PreviewElement& parent = elements_[parentIndex];
    const int origin = ChildOrigin(parent);
    return {parent.bounds.left + origin + element.bounds.left, parent.bounds.top + origin + element.bounds.top,
            element.bounds.width, element.bounds.height};
}

const PreviewElement* PreviewModel::HitTest(int x, int y) const
{
    for (const Family& family : families_) {
        if (elements_[family.container].bounds.Contains(x, y))
            return HitInFamily(family, x, y);
    }
    return nullptr;
}

const PreviewElement* PreviewModel::HitInFamily(const Family& family, int x, int y) const
{
    const PreviewElement& container = elements_[family.container];
    // Children are clipped to the inside: the frame belongs to the container.
    if (!ChildArea(container).Contains(x, y))
        return &container;
    for (bool upperLayer : {true, false}) {
        for (std::size_t index = family.endChild; index-- > family.firstChild;) {
            if (LiesAboveLabels(elements_[index].kind) == upperLayer && WindowBoundsAt(index).Contains(x, y))
                return &elements_[index];
        }
    }
    return &container;
}

std::string PreviewModel::HintAt(int x, int y) const
{
    const PreviewElement* element = HitTest(x, y);
    return element ? HintOf(*element) : std::string();
}

std::string PreviewModel::HintOf(const PreviewElement& element) const
{
    std::string hint = element.hint.empty()
        ? elements_[parentOf_[static_cast<std::size_t>(&element - elements_.data())]].hint
        : element.hint;
    if (const std::string warning = ReadabilityWarning(*this, element); !warning.empty())
        hint += "\n" + warning;
    return hint;
}
