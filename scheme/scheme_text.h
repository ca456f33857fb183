#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of one scheme, without line ends. Characters are single bytes, as in the files.
using SchemeText = std::vector<std::string>;

// The first word of every scheme and the line that ends its header.
inline constexpr std::string_view kSchemeKeyword = "ColourScheme";
inline constexpr std::string_view kDataLine = "Data";

// A line ends at CR LF, a lone CR or a lone LF; a NUL ends the text;
// a final line end starts no further line.
SchemeText SplitLines(std::string_view bytes);

// Every line, the last one included, followed by CR LF.
std::string JoinLines(const SchemeText& text);
