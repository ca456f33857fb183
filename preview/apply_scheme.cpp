#include "apply_scheme.h"

#include "command_error.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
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

// A 32-bit signed decimal, the whole field: optional "+" or "-", then digits, leading zeros allowed.
std::optional<std::int32_t> ReadInteger(std::string_view field)
{
    // from_chars takes a "-" but no "+"; after a "+" no sign may follow.
    if (field.starts_with('+')) {
        field.remove_prefix(1);
        if (field.starts_with('-'))
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// The first three fields, each closed by a space, as integers; what follows the third is not read.
struct EntryFields {
    std::array<std::string_view, 3> text;
    std::array<std::optional<std::int32_t>, 3> value;
};

EntryFields ReadEntryFields(std::string_view line)
{
    EntryFields fields;
    for (std::size_t field = 0; field < fields.text.size(); ++field) {
        fields.text[field] = TakeField(line);
        fields.value[field] = ReadInteger(fields.text[field]);
    }
    return fields;
}

}  // namespace

TColor ParseEntryLine(std::string_view line)
{
    const EntryFields fields = ReadEntryFields(line);
    // The first field that fails, in this order, is the one the error names.
    for (std::size_t field = 0; field < fields.text.size(); ++field) {
        if (!fields.value[field])
            throw NotAnIntegerError(fields.text[field]);
    }
    return ComposeColor(*fields.value[0], *fields.value[1], *fields.value[2]);
}

bool ReadsAsColour(std::string_view line)
{
    const EntryFields fields = ReadEntryFields(line);
    return std::ranges::all_of(fields.value, [](const auto& value) { return value.has_value(); });
}

std::array<TColor, 38> ReadCapturedColours(const SchemeText& text, int firstDataLine)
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
    return colours;
}

void ApplyCapturedColours(PreviewModel& model, const std::array<TColor, 38>& colours)
{
    for (std::size_t step = 0; step < ApplyOrder.size(); ++step)
        model.SetGroupColour(FindCapturedEntry(ApplyOrder[step])->group, colours[step]);
}

void ApplyScheme(PreviewModel& model, const SchemeText& text, int firstDataLine)
{
    ApplyCapturedColours(model, ReadCapturedColours(text, firstDataLine));
}
