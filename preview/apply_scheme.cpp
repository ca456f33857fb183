#include "apply_scheme.h"

#include "command_error.h"

#include <cstdint>
#include <limits>
#include <optional>

const std::array<EntryIndex, 38> ApplyOrder = {
    42, 41, 37, 36, 35, 32, 31, 33, 30, 29, 28, 27, 21, 22, 19, 17, 16, 15, 4,
    3,  2,  20, 1,  0,  6,  5,  10, 14, 12, 18, 23, 34, 43, 45, 51, 55, 56, 57,
};

namespace {

// The text before the next space; empty when no space closes it.
std::string_view TakeField(std::string_view& rest)
{
    const auto space = rest.find(' ');
    if (space == std::string_view::npos) {
        rest = {};
        return {};
    }
    const std::string_view field = rest.substr(0, space);
    rest.remove_prefix(space + 1);
    return field;
}

// A 32-bit signed decimal: optional "+" or "-", then digits, leading zeros allowed.
std::optional<std::int32_t> ReadInteger(std::string_view field)
{
    std::string_view digits = field;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || negative))
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;

    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t ToInteger(std::string_view field)
{
    if (const std::optional<std::int32_t> value = ReadInteger(field))
        return *value;
    throw NotAnIntegerError(field);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The form the editor saves every line in: three fields of three digits, each closed by a space.
// Every digit has its fixed place, so the line is read without a loop over its characters:
// nearly every line of an opened file has this form, and the loop below takes almost twice as long.
std::optional<TColor> ParsePaddedFields(std::string_view line)
{
    constexpr std::size_t kFieldWidth = 4;  // three digits and the space that closes them
    if (line.size() < 3 * kFieldWidth)
        return std::nullopt;
    std::array<std::int32_t, 3> values{};
    for (std::size_t field = 0; field < values.size(); ++field) {
        const std::string_view text = line.substr(field * kFieldWidth, kFieldWidth);
        if (!IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[2]) || text[3] != ' ')
            return std::nullopt;
        values[field] = (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
    }
    return ComposeColor(values[0], values[1], values[2]);
}

// The form every saved and built-in line takes: three fields of one to three digits, each closed
// by a space. Read in one pass; anything else goes the general way, which also names what fails.
std::optional<TColor> ParseShortFields(std::string_view line)
{
    std::array<std::int32_t, 3> values{};
    std::size_t at = 0;
    for (std::int32_t& value : values) {
        const std::size_t start = at;
        while (at < line.size() && at - start < 3 && IsDigit(line[at]))
            value = value * 10 + (line[at++] - '0');
        if (at == start || at == line.size() || line[at] != ' ')
            return std::nullopt;
        ++at;
    }
    return ComposeColor(values[0], values[1], values[2]);
}

// The group each step of ApplyOrder sets, looked up once rather than on every application.
const std::array<ColourGroup, ApplyOrder.size()>& ApplyOrderGroups()
{
    static const std::array<ColourGroup, ApplyOrder.size()> groups = [] {
        std::array<ColourGroup, ApplyOrder.size()> found{};
        for (std::size_t step = 0; step < ApplyOrder.size(); ++step)
            found[step] = FindCapturedEntry(ApplyOrder[step])->group;
        return found;
    }();
    return groups;
}

}  // namespace

TColor ParseEntryLine(std::string_view line)
{
    if (const std::optional<TColor> colour = ParsePaddedFields(line))
        return *colour;
    if (const std::optional<TColor> colour = ParseShortFields(line))
        return *colour;
    const std::string_view red = TakeField(line);
    const std::string_view green = TakeField(line);
    const std::string_view blue = TakeField(line);
    // One statement each: the first field that fails, in this order, is the one the error names.
    const std::int32_t r = ToInteger(red);
    const std::int32_t g = ToInteger(green);
    const std::int32_t b = ToInteger(blue);
    return ComposeColor(r, g, b);
}

bool ReadsAsColour(std::string_view line)
{
    const std::string_view red = TakeField(line);
    const std::string_view green = TakeField(line);
    const std::string_view blue = TakeField(line);
    return ReadInteger(red) && ReadInteger(green) && ReadInteger(blue);
}

void ApplyScheme(PreviewModel& model, const SchemeText& text, int firstDataLine)
{
    // Every line is read and converted before the first group changes, so that a bad file
    // leaves the preview as it was and the error still names the first step that fails.
    std::array<TColor, ApplyOrder.size()> colours;
    for (std::size_t step = 0; step < ApplyOrder.size(); ++step) {
        const long long line = static_cast<long long>(firstDataLine) + ApplyOrder[step];
        if (line < 0 || line >= static_cast<long long>(text.size()))
            throw ListIndexError(line);
        colours[step] = ParseEntryLine(text[static_cast<std::size_t>(line)]);
    }

    const std::array<ColourGroup, ApplyOrder.size()>& groups = ApplyOrderGroups();
    for (std::size_t step = 0; step < ApplyOrder.size(); ++step)
        model.SetGroupColour(groups[step], colours[step]);
}
