#pragma once

#include "colour_group.h"
#include "colour_role.h"
#include "scheme_entry.h"

#include <optional>
#include <span>
#include <string_view>

// An entry shown in the preview as a colour group. Its targets are the group's members,
// in the group's order; the source is the one member that saving reads.
struct CapturedEntry {
    EntryIndex index;
    ColourGroup group;
    ElementRole source;
    std::span<const ElementRole> targets;
};

// An entry the preview does not show; saving writes its fixed line.
struct ConstantEntry {
    EntryIndex index;
    std::string_view line;
};

// The 38 captured entries and the 22 constant ones, each in ascending EntryIndex order.
std::span<const CapturedEntry> CapturedEntries();
std::span<const ConstantEntry> ConstantEntries();

const CapturedEntry* FindCapturedEntry(EntryIndex index);
const ConstantEntry* FindConstantEntry(EntryIndex index);

const CapturedEntry& EntryOfGroup(ColourGroup group);
std::span<const ElementRole> GroupMembers(ColourGroup group);
std::optional<ColourGroup> GroupOfRole(ElementRole role);
