#pragma once

#include "scheme_text.h"

#include <string_view>

// Exactly "000 000 000 100" or "0 0 0 100": the line by which a text is taken for a scheme.
bool IsBlackEntryLine(std::string_view line);

// At least one line is a black entry line.
bool IsSchemeText(const SchemeText& text);
