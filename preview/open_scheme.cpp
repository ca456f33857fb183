#include "open_scheme.h"

#include "apply_scheme.h"
#include "black_entry_line.h"
#include "command_error.h"
#include "failure_cause.h"
#include "file_bytes.h"
#include "utf16_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kOpacityMarker = " 100";

bool HasMarker(const std::string& line)
{
    return line.find(kOpacityMarker) != std::string::npos;
}

// The lines from the first data line to the last line that reads as a colour: the data as located.
std::size_t DataLineCount(const SchemeText& text, int firstDataLine)
{
    const auto end = std::ranges::find_if(text.rbegin(), text.rend(), ReadsAsColour).base();
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (end - text.begin()) - firstDataLine));
}

}  // namespace

int FirstDataLine(const SchemeText& text)
{
    // The data end at the last line that reads as a colour: lines after it ("end", a line of
    // spaces) are no data, and counting them would move every entry down by one line each.
    const auto end = std::ranges::find_if(text.rbegin(), text.rend(), ReadsAsColour).base();
    // Header lines say nothing about where the data begin: a name such as "Size 100" must not
    // count as a data line, so the marker is looked for only below the first "Data" line.
    const auto dataLine = std::find(text.begin(), end, kDataLine);
    const auto data = dataLine == end ? text.begin() : dataLine + 1;
    const auto withMarker = std::count_if(data, end, HasMarker);
    return static_cast<int>(end - text.begin()) - static_cast<int>(withMarker) - 1;
}

OpenResult OpenSchemeFile(PreviewModel& model, SchemeText& col, const std::string& path, NotASchemeCause* cause)
{
    const FileRead read = ReadFileBytes(path, kSchemeFileLimit);
    switch (read.outcome) {
    case FileRead::Outcome::CannotOpen:
        throw CannotOpenFileError(path, FailureCause(read.error));
    case FileRead::Outcome::NotARegularFile:
        return OpenResult::NotARegularFile;
    case FileRead::Outcome::TooLarge:
        return OpenResult::TooLarge;
    case FileRead::Outcome::Read:
        break;
    }
    return OpenSchemeBytes(model, col, read.bytes, cause);
}

OpenResult OpenSchemeBytes(PreviewModel& model, SchemeText& col, std::string_view bytes, NotASchemeCause* cause)
{
    const std::optional<std::string> fromUtf16 = Utf16AsWindows1251(bytes);
    if (fromUtf16)
        bytes = *fromUtf16;
    col = SplitLines(bytes);

    if (!IsSchemeText(col)) {
        if (cause)
            *cause = WhyNotAScheme(bytes, col);
        return OpenResult::NotAScheme;
    }

    std::erase_if(col, [](const std::string& line) { return line.empty(); });
    const int firstDataLine = FirstDataLine(col);
    // The reading's own errors come first; a text that reads without one but holds fewer than 60
    // data lines would take its colours from the neighbouring lines, and is refused instead.
    const std::array colours = ReadCapturedColours(col, firstDataLine);
    if (const std::size_t entries = DataLineCount(col, firstDataLine); entries < static_cast<std::size_t>(kEntryCount)) {
        col = SplitLines(bytes);
        if (cause)
            *cause = FewEntriesCause(col, entries);
        return OpenResult::NotAScheme;
    }
    ApplyCapturedColours(model, colours);
    return OpenResult::Applied;
}
