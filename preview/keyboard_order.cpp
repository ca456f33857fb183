/*
 * Orders the preview's clickable elements for keyboard use and finds the neighbour an arrow key
 * moves to. KeyboardGroups makes one group per screen, with screens in reading order of their
 * window bounds, then one per panel in model order. Each group holds the container's direct
 * children that have an entry in the element command table, in reading order, with the container
 * itself first when it has a command. KeyboardOrder concatenates the groups, and
 * NearestInDirection searches only inside the group holding `from`. All of this is recomputed from
 * the model on every call.
 */
#include "keyboard_order.h"

#include "element_command_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Tops closer than this are one row: the soft keys of a screen stand a pixel apart.
constexpr int kRowSlack = 4;

// A stable sort by top comes first. Then each run of elements whose top is within kRowSlack of the
// run's first top is sorted left to right. Rows are measured from the run's first element, not
// from its neighbour: tops 100, 104 and 108 make a row of 100 and 104, and 108 starts the next.
void SortInReadingOrder(const PreviewModel& model, std::vector<const PreviewElement*>& elements)
{
    const auto top = [&](const PreviewElement* element) { return model.WindowBounds(*element).top; };
    const auto left = [&](const PreviewElement* element) { return model.WindowBounds(*element).left; };
    std::ranges::stable_sort(elements, {}, top);
    for (auto row = elements.begin(); row != elements.end();) {
        const int rowTop = top(*row);
        const auto rowEnd = std::find_if(row, elements.end(),
                                         [&](const PreviewElement* element) { return top(element) > rowTop + kRowSlack; });
        // The sort is stable, so equal lefts keep their top order.
        std::stable_sort(row, rowEnd, [&](const PreviewElement* a, const PreviewElement* b) { return left(a) < left(b); });
        row = rowEnd;
    }
}

bool HasCommand(const PreviewElement& element)
{
    // Only elements named in the command table are reachable by keyboard.
    return FindElementCommand(element.name) != nullptr;
}

// Twice the centre, to stay in whole pixels.
struct Centre {
    int x;
    int y;
};

Centre CentreOf(const Bounds& bounds)
{
    // A left of 10 and a width of 5 give x 25, twice the centre 12.5.
    return {2 * bounds.left + bounds.width, 2 * bounds.top + bounds.height};
}

bool Overlap(int first, int firstLength, int second, int secondLength)
{
    // The ranges are half-open, so touching edges do not count: 0+10 and 10+10 give false.
    return first < second + secondLength && second < first + firstLength;
}

}  // namespace

std::vector<KeyboardGroup> KeyboardGroups(const PreviewModel& model)
{
    std::vector<const PreviewElement*> screens;
    std::vector<const PreviewElement*> panels;
    for (const PreviewElement& element : model.Elements()) {
        if (element.kind == ElementKind::Screen)
            screens.push_back(&element);
        else if (element.kind == ElementKind::Panel)
            panels.push_back(&element);
    }
    // Only screens are sorted. Panels follow them in model order.
    SortInReadingOrder(model, screens);
    screens.insert(screens.end(), panels.begin(), panels.end());

    std::vector<KeyboardGroup> groups;
    for (const PreviewElement* container : screens) {
        KeyboardGroup group{container, {}};
        for (const PreviewElement& element : model.Elements()) {
            // Only direct children are taken, not their children.
            if (element.parent == container->name && HasCommand(element))
                group.elements.push_back(&element);
        }
        SortInReadingOrder(model, group.elements);
        if (HasCommand(*container))
            group.elements.insert(group.elements.begin(), container);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<const PreviewElement*> KeyboardOrder(const PreviewModel& model)
{
    std::vector<const PreviewElement*> order;
    for (const KeyboardGroup& group : KeyboardGroups(model))
        order.insert(order.end(), group.elements.begin(), group.elements.end());
    return order;
}

const PreviewElement* NearestInDirection(const PreviewModel& model, const PreviewElement& from,
                                         KeyboardDirection direction)
{
    const std::vector<KeyboardGroup> groups = KeyboardGroups(model);
    // If `from` is in no group, because it has no command or its parent is neither a screen nor a
    // panel, the result is nullptr.
    const auto group = std::ranges::find_if(groups, [&](const KeyboardGroup& candidate) {
        return std::ranges::find(candidate.elements, &from) != candidate.elements.end();
    });
    if (group == groups.end())
        return nullptr;

    const bool across = direction == KeyboardDirection::Left || direction == KeyboardDirection::Right;
    const Bounds start = model.WindowBounds(from);
    const Centre startCentre = CentreOf(start);
    const PreviewElement* nearest = nullptr;
    // The pair compares lexicographically. A candidate on the same line (false) beats any
    // candidate off it, then the lower along + 2·aside wins, in doubled pixels.
    std::pair<bool, int> nearestScore{true, std::numeric_limits<int>::max()};
    for (const PreviewElement* element : group->elements) {
        // Arrows never move onto the container, though Tab order includes it.
        if (element == group->container)
            continue;
        const Bounds bounds = model.WindowBounds(*element);
        const Centre centre = CentreOf(bounds);
        const int dx = centre.x - startCentre.x;
        const int dy = centre.y - startCentre.y;
        // This is the distance in the pressed direction. A value of zero or less means the
        // candidate is level with `from` or behind it.
        const int along = direction == KeyboardDirection::Left ? -dx
            : direction == KeyboardDirection::Right            ? dx
            : direction == KeyboardDirection::Up               ? -dy
                                                               : dy;
        if (along <= 0)
            continue;
        const bool sameLine = across ? Overlap(start.top, start.height, bounds.top, bounds.height)
                                     : Overlap(start.left, start.width, bounds.left, bounds.width);
        // Off its row (column), an element must lie wholly beyond `from`'s edge.
        const bool beyond = direction == KeyboardDirection::Left ? bounds.left + bounds.width <= start.left
            : direction == KeyboardDirection::Right              ? bounds.left >= start.left + start.width
            : direction == KeyboardDirection::Up                 ? bounds.top + bounds.height <= start.top
                                                                 : bounds.top >= start.top + start.height;
        if (!sameLine && !beyond)
            continue;
        const int aside = std::abs(across ? dy : dx);
        // Moving Right, a candidate on the same line with dx 40 scores (false, 40). One off the
        // line with dx 10 and dy 30 scores (true, 70). The first wins.
        const std::pair<bool, int> score{!sameLine, along + 2 * aside};
        // Because the comparison is strict, a tie keeps the element met earlier in group order.
        if (score < nearestScore) {
            nearest = element;
            nearestScore = score;
        }
    }
    return nearest;
}
