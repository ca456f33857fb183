#include "scheme_text.h"

SchemeText SplitLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));

    SchemeText lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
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
