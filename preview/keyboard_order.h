#pragma once

#include "preview_model.h"

#include <vector>

// The elements a keyboard reaches inside one screen, or among the swatches of `other`.
struct KeyboardGroup {
    const PreviewElement* container;              // the screen or `other`
    std::vector<const PreviewElement*> elements;  // those with a command, in reading order
};

// The six screens in reading order, then `other`. Inside a screen the screen itself comes first,
// then its elements left to right, top to bottom; elements whose tops differ by a few pixels
// (the soft keys) count as one row.
std::vector<KeyboardGroup> KeyboardGroups(const PreviewModel& model);

// The order of Tab: every group's elements, one group after the other.
std::vector<const PreviewElement*> KeyboardOrder(const PreviewModel& model);

enum class KeyboardDirection { Left, Right, Up, Down };

// The element of the same group nearest to `from` in that direction, or nullptr when none lies there:
// first those in the same row (column) as `from`, then those wholly beyond its edge, distance across
// the direction counting twice. The screen itself, behind all its elements, is left to Tab.
const PreviewElement* NearestInDirection(const PreviewModel& model, const PreviewElement& from,
                                         KeyboardDirection direction);
