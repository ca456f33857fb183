#pragma once

#include "not_a_scheme.h"
#include "preview_model.h"
#include "scheme_text.h"

#include <cstddef>
#include <string>
#include <string_view>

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
// For NotAScheme, `cause`, where given, receives the likely reason.
OpenResult OpenSchemeFile(PreviewModel& model, SchemeText& col, const std::string& path,
                          NotASchemeCause* cause = nullptr);

// What OpenSchemeFile does with the bytes it has read: Applied or NotAScheme, or an error of applying.
// A text saved as UTF-16 with its byte-order mark is read as the same text (Utf16AsWindows1251).
OpenResult OpenSchemeBytes(PreviewModel& model, SchemeText& col, std::string_view bytes,
                           NotASchemeCause* cause = nullptr);
