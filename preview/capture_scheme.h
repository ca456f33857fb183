#pragma once

#include "preview_model.h"
#include "scheme_text.h"

#include <string>
#include <string_view>

// Refused: empty, one to three spaces only, or holding a line break or a NUL.
bool IsAcceptableSchemeName(std::string_view name);

// "ColourScheme", the name (bytes as they go to the file), "Data", the 60 entries, an empty line.
SchemeText CaptureScheme(const PreviewModel& model, std::string_view name);

// The chosen path with ".col" appended, unless it already ends in ".col" in any letter case.
std::string SchemeFilePath(std::string_view chosen);

// Written to a temporary file beside the target and renamed over it (ReplaceFileBytes); throws
// "Cannot create file %s" with its cause under it, or NotARegularFileError where the name leads to
// a pipe, a device, a socket or a folder. A file written whose folder could not be synced is
// saved, and the notice that says so is returned; empty otherwise.
std::string WriteSchemeFile(const std::string& path, const SchemeText& text);
