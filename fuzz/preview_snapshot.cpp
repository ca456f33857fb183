#include "preview_snapshot.h"

#include <algorithm>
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
    return std::ranges::equal(model.Elements(), colours_, {}, &PreviewElement::colours);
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
