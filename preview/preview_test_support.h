#pragma once

#include "colour_group.h"
#include "colour_role.h"
#include "preview_model.h"

#include <set>
#include <string>
#include <utility>

// A colour no start value and no other group has.
TColor ColourOfGroup(ColourGroup group);

// The model as the window first shows it: every group set once, so only the four labels
// that never get a background of their own still follow their screen.
void GiveEveryGroupItsColour(PreviewModel& model);

using RoleSet = std::set<std::pair<std::string, ColourRole>>;

// Every role whose colour differs between two states of the model.
RoleSet ChangedRoles(const PreviewModel& before, const PreviewModel& after);

// The members of a group as element names and roles.
RoleSet MembersOf(ColourGroup group);
