#include "scheme_entry.h"

#include <charconv>

namespace {

// Three digits at least: 0 is "000", 64 is "064".
void AppendPadded(std::string& out, int number)
{
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto length = end - digits;
    if (length < 3)
        out.append(3 - length, '0');
    out.append(digits, end);
}

}  // namespace

SchemeEntry EntryOfColour(TColor colour)
{
    return SchemeEntry{RedOf(colour), GreenOf(colour), BlueOf(colour), "100"};
}

std::string FormatEntry(const SchemeEntry& entry)
{
    std::string line;
    line.reserve(15);
    AppendPadded(line, entry.Red);
    line += ' ';
    AppendPadded(line, entry.Green);
    line += ' ';
    AppendPadded(line, entry.Blue);
    line += ' ';
    line += entry.Opacity;
    return line;
}

std::string FormatEntryLine(TColor colour)
{
    return FormatEntry(EntryOfColour(colour));
}
