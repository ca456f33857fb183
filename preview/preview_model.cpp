/*
 * Builds the preview's element table from the static layout and keeps every colour and caption
 * change in it. The constructor walks the layout once: it gives each screen or `other` a Family
 * index range, maps names to indices, records each element's container, collects the labels that
 * follow their container's `Color`, and resolves each colour group's members and source to
 * indices. Setters go through IndexOf and StoreColour, which stores the role, reports the element
 * and, for `Color`, passes the colour on to following children. Until a listener or measure is
 * set, changes are stored without notice and captions keep their laid-out bounds.
 */
#include "preview_model.h"

#include "catalogue.h"
#include "preview_layout.h"

#include <stdexcept>
#include <utility>

namespace {

// Copies the row and derives its start state; InitialColours fills every role, with `parentColour`
// standing in for a missing background.
PreviewElement ElementFromRow(const LayoutRow& row, TColor parentColour)
{
    PreviewElement element;
    element.name = row.name;
    element.kind = row.kind;
    element.parent = row.parent;
    element.bounds = row.bounds;
    element.caption = row.caption;
    element.text = row.text;
    element.autoSize = row.autoSize;
    // Only labels track their container; another kind without a background takes the container's
    // colour once here and keeps it when the container changes.
    element.followsScreen = row.kind == ElementKind::Label && !row.background;
    element.hint = row.hint;
    element.colours = InitialColours(row, parentColour);
    return element;
}

}  // namespace

PreviewModel::PreviewModel()
{
    const std::span<const LayoutRow> layout = PreviewLayout();
    // Reserving the full count up front means the vector never reallocates while it fills, and
    // nothing adds elements after construction.
    elements_.reserve(layout.size());
    for (const LayoutRow& row : layout) {
        const std::size_t index = elements_.size();
        if (row.parent.empty()) {
            // The child range starts empty, [index+1, index+1), and each following child widens it
            // by moving endChild.
            families_.push_back({index, index + 1, index + 1});
            // parentOf_ keeps one entry per element, so the follower pass can index it for every
            // element.
            parentOf_.push_back(index);
            elements_.push_back(ElementFromRow(row, kMainWindowColour));
        } else {
            // Children are kept right after their container so that a family is one index range.
            if (families_.empty() || elements_[families_.back().container].name != row.parent)
                throw std::logic_error("preview layout: " + std::string(row.name) + " is away from its parent");
            Family& family = families_.back();
            family.endChild = index + 1;
            parentOf_.push_back(family.container);
            // The container precedes its children, so its `Color` is already set when a child
            // without a background reads it.
            elements_.push_back(ElementFromRow(row, elements_[family.container].Colour(ColourRole::Color)));
        }
        // A duplicate name throws, so the model is never constructed.
        if (!indexByName_.emplace(row.name, index).second)
            throw std::logic_error("preview layout: " + std::string(row.name) + " appears twice");
    }

    followers_.resize(elements_.size());
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        if (elements_[index].followsScreen)
            followers_[parentOf_[index]].push_back(index);
    }

    // Resolving names here turns any group member or source that the layout lacks into an
    // out_of_range throw from IndexOf at construction.
    for (int group = 0; group < kColourGroupCount; ++group) {
        for (const ElementRole& member : GroupMembers(static_cast<ColourGroup>(group)))
            groupMembers_[group].push_back({IndexOf(member.element), member.role});
        const ElementRole& source = EntryOfGroup(static_cast<ColourGroup>(group)).source;
        groupSources_[group] = {IndexOf(source.element), source.role};
    }
}

// Unlike IndexOf, an unknown name gives nullptr here rather than a throw.
const PreviewElement* PreviewModel::Find(std::string_view name) const
{
    const auto found = indexByName_.find(name);
    return found == indexByName_.end() ? nullptr : &elements_[found->second];
}

std::size_t PreviewModel::IndexOf(std::string_view name) const
{
    const auto found = indexByName_.find(name);
    if (found == indexByName_.end())
        throw std::out_of_range("no preview element named " + std::string(name));
    return found->second;
}

void PreviewModel::SetRoleColour(std::string_view element, ColourRole role, TColor colour)
{
    StoreColour(IndexOf(element), role, colour);
}

TColor PreviewModel::GetRoleColour(std::string_view element, ColourRole role) const
{
    return elements_[IndexOf(element)].Colour(role);
}

void PreviewModel::SetGroupColour(ColourGroup group, TColor colour)
{
    for (const MemberRole& member : groupMembers_[static_cast<int>(group)])
        StoreColour(member.element, member.role, colour);
}

// Only the first member is read, so after a direct SetRoleColour on another member the members can
// differ.
TColor PreviewModel::GroupColour(ColourGroup group) const
{
    const MemberRole& first = groupMembers_[static_cast<int>(group)].front();
    return elements_[first.element].Colour(first.role);
}

TColor PreviewModel::SourceColour(ColourGroup group) const
{
    const MemberRole& source = groupSources_[static_cast<int>(group)];
    return elements_[source.element].Colour(source.role);
}

void PreviewModel::StoreColour(std::size_t index, ColourRole role, TColor colour)
{
    PreviewElement& element = elements_[index];
    element.colours[static_cast<int>(role)] = colour;
    // The element is reported before its followers, so a listener sees the container first and
    // then its labels in stacking order.
    Notify(index);
    if (role != ColourRole::Color)
        return;
    // Storing an element's own `Color` ends its following, so later container changes skip it:
    // Label17 keeps a colour set on it directly.
    element.followsScreen = false;
    for (std::size_t follower : followers_[index]) {
        PreviewElement& child = elements_[follower];
        if (!child.followsScreen)
            continue;
        child.colours[static_cast<int>(ColourRole::Color)] = colour;
        Notify(follower);
    }
}

void PreviewModel::SetCaption(std::string_view element, std::string caption)
{
    const std::size_t index = IndexOf(element);
    PreviewElement& label = elements_[index];
    label.caption = std::move(caption);
    // Only width and height change, so left and top stay as laid out.
    if (label.autoSize && measure_) {
        const TextSize size = measure_(label.caption, label.text);
        label.bounds.width = size.width;
        label.bounds.height = size.height;
    }
    Notify(index);
}

void PreviewModel::SetTextMeasure(TextMeasure measure)
{
    measure_ = std::move(measure);
}

void PreviewModel::SetChangeListener(ChangeListener listener)
{
    listener_ = std::move(listener);
}

void PreviewModel::Notify(std::size_t index) const
{
    if (listener_)
        listener_(elements_[index]);
}
