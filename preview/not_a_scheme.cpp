/*
 * Finds the likely reason why a text that the reader refused holds no scheme, and words it for the
 * user. WhyNotAScheme tries the causes in a fixed order and returns the first one that applies,
 * falling back to NoBlackEntry. The order is a NUL byte in the raw bytes, then a black entry line
 * hidden by trailing blanks, then a missing "Data" line, then too few colour lines after it.
 * FewEntriesCause serves texts the reader accepted but whose located data hold too few lines.
 * ExplainNotAScheme picks the message for the kind and fills in the line and the count.
 */
#include "not_a_scheme.h"

#include "apply_scheme.h"
#include "black_entry_line.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Kind = NotASchemeCause::Kind;

// Only spaces and tabs count as trailing blanks.
constexpr std::string_view kBlanks = " \t";
// The number of colour lines the data must hold, the same 60 that the message texts state.
constexpr std::size_t kEntries = 60;

std::string_view WithoutTrailingBlanks(std::string_view line)
{
    // For a line of blanks only, npos yields an empty result. Otherwise the line is kept up to and
    // including its last non-blank: "0 0 0 100 \t" becomes "0 0 0 100".
    const auto last = line.find_last_not_of(kBlanks);
    return line.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// The line a NUL byte stands on, by the line ends before it; nothing without one.
std::optional<std::size_t> NulLine(std::string_view bytes)
{
    // Only the first NUL counts.
    const auto nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return std::nullopt;
    std::size_t line = 1;
    for (std::size_t at = 0; at < nul; ++at) {
        if (bytes[at] == '\n' || (bytes[at] == '\r' && (at + 1 == nul || bytes[at + 1] != '\n')))
            ++line;
    }
    return line;
}

// The number, from 1, of the first line that meets `test`; 0 for none.
template <typename Test>
std::size_t FirstLine(const SchemeText& lines, Test test)
{
    // The index is shifted by one so that 0 stays free to mean that no line meets the test.
    const auto found = std::ranges::find_if(lines, test);
    return found == lines.end() ? 0 : static_cast<std::size_t>(found - lines.begin()) + 1;
}

struct ExplanationRow {
    Kind kind;
    std::string_view text;  // %1 the line, %2 the colour lines after "Data"
};
// Each of the seven kinds has exactly one row, which ExplainNotAScheme relies on when it
// dereferences its search result.
constexpr std::array kExplanations{
    ExplanationRow{Kind::ForeignEncoding,
                   "В строке %1 стоит нулевой байт: это не текст в кодировке ANSI или UTF-8 (так выглядит файл "
                   "в UTF-16 без метки порядка байтов или в UTF-32). Сохраните его в кодировке ANSI или UTF-8."},
    ExplanationRow{Kind::TrailingSpaces,
                   "Строка %1 кончается пробелами, и потому ни одна строка не равна «000 000 000 100» или "
                   "«0 0 0 100», по которой узнаётся схема. Уберите пробелы в конце строк с цветами."},
    ExplanationRow{Kind::NoDataLine,
                   "Нет строки «Data», за которой идут 60 строк с цветами; первая строка с цветом — строка %1."},
    ExplanationRow{Kind::NoDataNorColour, "Нет ни строки «Data», ни строк с цветами вида «000 000 000 100»."},
    ExplanationRow{Kind::FewEntries,
                   "После строки «Data» (строка %1) строк с цветами %2 из 60: файл, похоже, обрезан."},
    ExplanationRow{Kind::FewColourLines,
                   "Строк с цветами %2 из 60, первая — строка %1: файл, похоже, обрезан."},
    ExplanationRow{Kind::NoBlackEntry,
                   "Ни одна строка не равна «000 000 000 100» или «0 0 0 100», по которой узнаётся схема."},
};

void ReplaceAll(std::string& text, std::string_view from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

NotASchemeCause WhyNotAScheme(std::string_view bytes, const SchemeText& lines)
{
    // A NUL byte outranks every other cause, and it is looked for in the bytes rather than in the
    // split lines.
    if (const std::optional<std::size_t> line = NulLine(bytes))
        return {Kind::ForeignEncoding, *line};
    // A line counts only when dropping its trailing blanks changes it and makes it a black entry
    // line. For "0 0 0 100 " the kept part, 9 bytes long, is shorter than the 10-byte line.
    const std::size_t spaced = FirstLine(lines, [](std::string_view line) {
        const std::string_view kept = WithoutTrailingBlanks(line);
        return kept.size() < line.size() && IsBlackEntryLine(kept);
    });
    if (spaced != 0)
        return {Kind::TrailingSpaces, spaced};

    // The "Data" line is matched after dropping its trailing blanks here, so "Data " counts;
    // FewEntriesCause matches it exactly.
    const std::size_t data = FirstLine(lines, [](std::string_view line) { return WithoutTrailingBlanks(line) == kDataLine; });
    if (data == 0) {
        // Without a "Data" line, the first colour line decides the kind; when there is none, the
        // line stays 0 and the kind is NoDataNorColour.
        const std::size_t colour = FirstLine(lines, ReadsAsColour);
        return {colour == 0 ? Kind::NoDataNorColour : Kind::NoDataLine, colour};
    }
    const auto entries = static_cast<std::size_t>(
        std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(data), lines.end(), ReadsAsColour));
    if (entries < kEntries)
        return {Kind::FewEntries, data, entries};
    return {};
}

NotASchemeCause FewEntriesCause(const SchemeText& lines, std::size_t entries)
{
    // The lines here still include empty ones, so the line found matches what an editor shows even
    // though the reader dropped empty lines before counting.
    if (const std::size_t data = FirstLine(lines, [](std::string_view line) { return line == kDataLine; }))
        return {Kind::FewEntries, data, entries};
    // With no "Data" line, the cause points at the first colour line, or at 0 when there is none.
    return {Kind::FewColourLines, FirstLine(lines, ReadsAsColour), entries};
}

std::string ExplainNotAScheme(const NotASchemeCause& cause)
{
    const auto row = std::ranges::find(kExplanations, cause.kind, &ExplanationRow::kind);
    std::string text(row->text);
    // Both placeholders are always replaced; a message without %2 is left unchanged by the second
    // call.
    ReplaceAll(text, "%1", std::to_string(cause.line));
    ReplaceAll(text, "%2", std::to_string(cause.entries));
    return text;
}
