#include "preview_snapshot.h"

#include <cstddef>

void PreviewSnapshot::Take(const PreviewModel& model)
{
    const std::vector<PreviewElement>& elements = model.Elements();
    colours_.resize(elements.size());
    for (std::size_t index = 0; index < elements.size(); ++index)
        colours_[index] = elements[index].colours;
    for (int group = 0; group < kColourGroupCount; ++group)
        groups_[group] = model.GroupColour(static_cast<ColourGroup>(group));
}

bool PreviewSnapshot::Matches(const PreviewModel& model) const
{
    // The differences gathered bit by bit and looked at once: in the fuzzer's build every
    // comparison is a call of its own, and comparing the arrays one call of memcmp each.
    if (model.Elements().size() != colours_.size())
        return false;
    TColor differences = 0;
    auto kept = colours_.begin();
    for (const PreviewElement& element : model.Elements()) {
        for (std::size_t role = 0; role < kColourRoleCount; ++role)
            differences |= element.colours[role] ^ (*kept)[role];
        ++kept;
    }
    return differences == 0;
}

void PreviewSnapshot::Restore(PreviewModel& model) const
{
    for (int group = 0; group < kColourGroupCount; ++group)
        model.SetGroupColour(static_cast<ColourGroup>(group), groups_[group]);
}

void PreviewSnapshot::Invert(PreviewModel& model) const
{
    for (int group = 0; group < kColourGroupCount; ++group)
        model.SetGroupColour(static_cast<ColourGroup>(group), groups_[group] ^ 0xFFFFFF);
}
