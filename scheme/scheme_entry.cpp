#include "scheme_entry.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace {

// Three digits at least: 0 is "000", 64 is "064". Returns the end of what it wrote.
char* WritePadded(char* out, int number)
{
    // Every number of a colour has three digits exactly, each written straight to its place.
    if (number >= 0 && number <= 999) {
        *out++ = static_cast<char>('0' + number / 100);
        *out++ = static_cast<char>('0' + number / 10 % 10);
        *out++ = static_cast<char>('0' + number % 10);
        return out;
    }
    char digits[16];
    char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto length = end - digits;
    if (length < 3)
        out = std::fill_n(out, 3 - length, '0');
    return std::copy(digits, end, out);
}

}  // namespace

SchemeEntry EntryOfColour(TColor colour)
{
    return SchemeEntry{RedOf(colour), GreenOf(colour), BlueOf(colour), "100"};
}

std::string FormatEntry(const SchemeEntry& entry)
{
    // The numbers go to a buffer and the line is made from it at once: every save formats 38
    // lines, and appending each piece to the string costs several times as much.
    char numbers[3 * 12];  // three numbers of at most 11 characters, each closed by a space
    char* end = numbers;
    for (const int number : {entry.Red, entry.Green, entry.Blue}) {
        end = WritePadded(end, number);
        *end++ = ' ';
    }
    std::string line(numbers, end);
    line += entry.Opacity;
    return line;
}

std::string FormatEntryLine(TColor colour)
{
    return FormatEntry(EntryOfColour(colour));
}
