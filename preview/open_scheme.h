#pragma once

#include "preview_model.h"
#include "scheme_text.h"

#include <cstddef>
#include <string>
#include <string_view>

// At least one line is exactly "000 000 000 100" or "0 0 0 100".
bool IsSchemeText(const SchemeText& text);

// Lines minus lines with " 100" minus one, counted up to the last line that reads as a colour:
// the lines after it are not data and do not count. After a line that is exactly "Data" only
// the lines below it count for the marker.
int FirstDataLine(const SchemeText& text);

// A scheme is about 1 KB; a file far larger is none, and reading it would hold the program up.
inline constexpr std::size_t kSchemeFileLimit = 1024 * 1024;

// NotARegularFile and TooLarge: refused before a byte was read.
enum class OpenResult { Applied, NotAScheme, NotARegularFile, TooLarge };

// Reads the file into `col` (throws "Cannot open file %s", leaving `col` as it was),
// applies it when it is a scheme. `col` keeps the file's lines, without empty ones once accepted.
// A device, a pipe or a file larger than kSchemeFileLimit is not read: `col` stays as it was.
OpenResult OpenSchemeFile(PreviewModel& model, SchemeText& col, const std::string& path);

// What OpenSchemeFile does with the bytes it has read: Applied or NotAScheme, or an error of applying.
OpenResult OpenSchemeBytes(PreviewModel& model, SchemeText& col, std::string_view bytes);
