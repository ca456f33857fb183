#include "scheme_text.h"

#include <cstring>

namespace {

// The first `byte` in [from, to), else `to`: one call of the library's fast search, which wants
// an address even for no bytes, and a view of nothing may have none.
const char* FindByte(const char* from, const char* to, char byte)
{
    const void* found = from == to ? nullptr : std::memchr(from, byte, static_cast<std::size_t>(to - from));
    return found ? static_cast<const char*>(found) : to;
}

// The lines of a text one after another. A lone CR is looked for only up to the next LF, so
// that no byte is searched twice whatever the line ends.
class LineWalk {
public:
    LineWalk(const char* begin, const char* end) : start_(begin), end_(end), lf_(FindByte(begin, end, '\n')) {}

    bool Done() const { return start_ == end_; }

    // The next line, without its line end.
    std::string_view Next()
    {
        if (lf_ < start_)
            lf_ = FindByte(start_, end_, '\n');
        const char* const lineEnd = FindByte(start_, lf_, '\r');
        const std::string_view line(start_, lineEnd);
        const bool crLf = lineEnd + 1 == lf_ && lf_ != end_;
        start_ = lineEnd == end_ ? end_ : lineEnd + (crLf ? 2 : 1);
        return line;
    }

private:
    const char* start_;
    const char* end_;
    const char* lf_;
};

}  // namespace

SchemeText SplitLines(std::string_view bytes)
{
    SchemeText lines;
    SplitLines(bytes, lines);
    return lines;
}

void SplitLines(std::string_view bytes, SchemeText& lines)
{
    const char* const begin = bytes.data();
    const char* const end = FindByte(begin, begin + bytes.size(), '\0');

    // Counted first, so that the list is sized once and no line is moved as it grows.
    std::size_t count = 0;
    for (LineWalk walk(begin, end); !walk.Done(); walk.Next())
        ++count;
    lines.resize(count);
    auto line = lines.begin();
    for (LineWalk walk(begin, end); !walk.Done(); ++line)
        line->assign(walk.Next());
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
