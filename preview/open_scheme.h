#pragma once

#include "preview_model.h"
#include "scheme_text.h"

#include <string>

// At least one line is exactly "000 000 000 100" or "0 0 0 100".
bool IsSchemeText(const SchemeText& text);

// Lines minus lines with " 100" minus one; after a line that is exactly "Data" only the
// lines below it count for the marker.
int FirstDataLine(const SchemeText& text);

enum class OpenResult { Applied, NotAScheme };

// Reads the file into `col` (throws "Cannot open file %s", leaving `col` as it was),
// applies it when it is a scheme. `col` keeps the file's lines, without empty ones once accepted.
OpenResult OpenSchemeFile(PreviewModel& model, SchemeText& col, const std::string& path);
