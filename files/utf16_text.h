#pragma once

#include <optional>
#include <string>
#include <string_view>

// A text that a Windows editor saved as "Unicode": UTF-16 behind its byte-order mark, FF FE for
// little-endian, FE FF for big-endian. Given back as the same text in the bytes the reader takes,
// one a character: ASCII as it is and every other character as its windows-1251 byte, the code
// page a typed name is written in, or '?' where that has none, as Windows saves such a text as
// "ANSI". A half character at the end is dropped. Nothing for bytes without the mark.
std::optional<std::string> Utf16AsWindows1251(std::string_view bytes);
