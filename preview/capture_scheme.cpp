/*
 * Builds the text of a scheme file from a preview model and writes it to disk. CaptureScheme walks
 * every entry index in order. A captured entry's line comes from its group's source colour and a
 * constant entry's line is copied as stored, between a three-line header and a closing empty line.
 * SchemeFilePath and IsAcceptableSchemeName check the inputs, and WriteSchemeFile turns the
 * outcome of ReplaceFileBytes into a returned notice or an exception.
 */
#include "capture_scheme.h"

#include "catalogue.h"
#include "command_error.h"
#include "file_bytes.h"
#include "scheme_entry.h"

#include <algorithm>
#include <cctype>
#include <span>

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kSchemeExtension = ".col";

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size()
        && std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, {}, [](unsigned char c) {
               return std::tolower(c);
           });
}

}  // namespace

bool IsAcceptableSchemeName(std::string_view name)
{
    // A line break or a NUL would split the name line and move every entry of the file.
    if (name.find_first_of("\r\n\0"sv) != std::string_view::npos)
        return false;
    // Only an empty name or one of one to three spaces counts as blank; four spaces, or a tab,
    // pass.
    const bool onlySpaces = name.find_first_not_of(' ') == std::string_view::npos;
    return !(onlySpaces && name.size() <= 3);
}

SchemeText CaptureScheme(const PreviewModel& model, std::string_view name)
{
    SchemeText text;
    text.reserve(3 + kEntryCount + 1);
    text.emplace_back(kSchemeKeyword);
    text.emplace_back(name);
    text.emplace_back(kDataLine);
    // Both lists ascend, so the entries are taken in turn from their fronts rather than searched for.
    std::span<const CapturedEntry> captured = CapturedEntries();
    std::span<const ConstantEntry> constant = ConstantEntries();
    for (EntryIndex index = 0; index < kEntryCount; ++index) {
        // An index that is not the next captured one is taken from the front of the constant list,
        // which relies on the two lists together holding each index exactly once.
        if (!captured.empty() && captured.front().index == index) {
            text.push_back(FormatEntryLine(model.SourceColour(captured.front().group)));
            captured = captured.subspan(1);
        } else {
            text.emplace_back(constant.front().line);
            constant = constant.subspan(1);
        }
    }
    // The empty last line adds one more line break after the last entry's in the joined bytes.
    text.emplace_back();
    return text;
}

std::string SchemeFilePath(std::string_view chosen)
{
    std::string path(chosen);
    if (!EndsWithIgnoringCase(chosen, kSchemeExtension))
        path += kSchemeExtension;
    return path;
}

std::string WriteSchemeFile(const std::string& path, const SchemeText& text)
{
    ReplaceReport report;
    switch (ReplaceFileBytes(path, JoinLines(text), &report)) {
    case ReplaceOutcome::Written:
        if (!report.folderNotSynced)
            return {};
        return WithFullStop("Схема сохранена в файл " + path) + "\nНо папку с ним не удалось записать на диск, и после "
            "внезапного отключения питания файла под этим именем может не оказаться. " + FailureCause(report.error, report.where);
    case ReplaceOutcome::NotARegularFile:
        throw NotARegularFileError(path);
    case ReplaceOutcome::Failed:
        break;
    }
    // Reached only on Failed; the cause is taken from the report ReplaceFileBytes filled in.
    throw CannotCreateFileError(path, ReplaceFailureCause(report));
}
