/*
 * Test helpers for the preview model. They give each group a colour derived from its index and set
 * every group that way. They also compare two model states role by role, and list a group's
 * members as (element name, role) pairs.
 */
#include "preview_test_support.h"

#include "catalogue.h"

TColor ColourOfGroup(ColourGroup group)
{
    // The first component is 3 * index + 1, so group 0 gets 1 there and group 2 gets 7.
    return ComposeColor(3 * static_cast<int>(group) + 1, 77, 201);
}

void GiveEveryGroupItsColour(PreviewModel& model)
{
    for (int group = 0; group < kColourGroupCount; ++group)
        model.SetGroupColour(static_cast<ColourGroup>(group), ColourOfGroup(static_cast<ColourGroup>(group)));
}

RoleSet ChangedRoles(const PreviewModel& before, const PreviewModel& after)
{
    RoleSet changed;
    for (const PreviewElement& element : after.Elements()) {
        for (int role = 0; role < kColourRoleCount; ++role) {
            const auto colourRole = static_cast<ColourRole>(role);
            // Roles are compared for each element of `after`, so an element found only in `before`
            // is never looked at.
            if (before.GetRoleColour(element.name, colourRole) != element.Colour(colourRole))
                changed.emplace(element.name, colourRole);
        }
    }
    return changed;
}

RoleSet MembersOf(ColourGroup group)
{
    RoleSet members;
    for (const ElementRole& member : GroupMembers(group))
        members.emplace(member.element, member.role);
    return members;
}
