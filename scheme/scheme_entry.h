#pragma once

#include "tcolor.h"

#include <string>

// The position of a data line among the 60 data lines of a scheme.
using EntryIndex = int;
inline constexpr int kEntryCount = 60;

// The one entry written with the opacity "000"; every other entry has "100".
inline constexpr EntryIndex kOpacity000Entry = 44;

// One data line: "064 064 064 100" or "64 64 64 100".
struct SchemeEntry {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    std::string Opacity = "100";
};

// The entry a colour is written as: its three low bytes, opacity "100".
SchemeEntry EntryOfColour(TColor colour);

// The padded line of an entry: each number with three digits at least, then the opacity.
std::string FormatEntry(const SchemeEntry& entry);

// The padded data line of a colour, always with the opacity "100": 15 characters.
std::string FormatEntryLine(TColor colour);
