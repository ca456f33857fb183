#include "open_scheme.h"

#include "apply_scheme.h"
#include "command_error.h"
#include "file_bytes.h"
#include "utf16_text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kPaddedBlack = "000 000 000 100";
constexpr std::string_view kPlainBlack = "0 0 0 100";
constexpr std::string_view kOpacityMarker = " 100";

bool HasMarker(const std::string& line)
{
    return line.find(kOpacityMarker) != std::string::npos;
}

}  // namespace

bool IsBlackEntryLine(std::string_view line)
{
    return line == kPaddedBlack || line == kPlainBlack;
}

bool IsSchemeText(const SchemeText& text)
{
    return std::ranges::any_of(text, IsBlackEntryLine);
}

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
        throw CannotOpenFileError(path);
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
    ApplyScheme(model, col, FirstDataLine(col));
    return OpenResult::Applied;
}
