#pragma once

#include "catalogue.h"
#include "preview_model.h"
#include "scheme_text.h"

#include <array>
#include <string_view>

// The order in which the 38 captured entries are read: it decides which groups an error leaves unchanged.
extern const std::array<EntryIndex, 38> ApplyOrder;

// "R G B ..." split at single spaces; throws the "not a valid integer value" error.
TColor ParseEntryLine(std::string_view line);

// True when ParseEntryLine gives a colour for the line rather than an error.
bool ReadsAsColour(std::string_view line);

// The colours of the 38 captured entries, in ApplyOrder; throws the errors of reading them.
std::array<TColor, 38> ReadCapturedColours(const SchemeText& text, int firstDataLine);

// Reads and converts all 38 lines first, then sets the groups: on an error the preview keeps every colour.
void ApplyScheme(PreviewModel& model, const SchemeText& text, int firstDataLine);

// Sets each group to its colour read by ReadCapturedColours.
void ApplyCapturedColours(PreviewModel& model, const std::array<TColor, 38>& colours);
