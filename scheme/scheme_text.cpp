/*
 * Splits scheme bytes into lines and joins them back with CR LF after each, so splitting joined
 * lines returns them.
 */
#include "scheme_text.h"

SchemeText SplitLines(std::string_view bytes)
{
    // Without a NUL, find gives npos and the substr keeps the whole view.
    bytes = bytes.substr(0, bytes.find('\0'));
    SchemeText lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        lines.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // A CR directly followed by LF is skipped as one end; any other CR or LF counts alone.
        bytes.remove_prefix(bytes.substr(end).starts_with("\r\n") ? end + 2 : end + 1);
    }
    return lines;
}

std::string JoinLines(const SchemeText& text)
{
    std::size_t size = 0;
    for (const std::string& line : text)
        size += line.size() + 2;

    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : text) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}
