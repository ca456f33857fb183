#pragma once

#include "colour_group.h"
#include "colour_role.h"
#include "preview_model.h"

#include <array>
#include <vector>

// The colours of every role of every element of a model, kept without the rest of the model: its
// layout, names and hints cost far more to copy than the colours to compare.
class PreviewSnapshot {
public:
    explicit PreviewSnapshot(const PreviewModel& model) { Take(model); }

    // Allocates nothing once the snapshot has been taken of a model.
    void Take(const PreviewModel& model);
    bool Matches(const PreviewModel& model) const;

    // Setting the 38 groups restores every colour of a model in which each group has been set before.
    void Restore(PreviewModel& model) const;
    // Each group takes a colour other than its colour here.
    void Invert(PreviewModel& model) const;

private:
    std::vector<std::array<TColor, kColourRoleCount>> colours_;
    std::array<TColor, kColourGroupCount> groups_{};
};
