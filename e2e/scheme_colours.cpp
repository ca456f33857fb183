/*
 * Works out the colours a scheme should show from its text. Builtin parses each captured entry's
 * line into a slot per colour group, With returns a copy with one slot changed, and SavedFile
 * writes a header, then every entry in index order, taking captured entries from these colours and
 * the rest from their constant lines.
 */
#include "scheme_colours.h"

#include "builtin_schemes.h"
#include "catalogue.h"

#include <sstream>
#include <stdexcept>

namespace {

// "064 064 064 100" or "64 64 64 100".
TColor ColourOfLine(const std::string& line)
{
    // Reading into int takes "064" as 64, and the fourth number is never read.
    std::istringstream numbers(line);
    int red = 0;
    int green = 0;
    int blue = 0;
    if (!(numbers >> red >> green >> blue))
        throw std::invalid_argument("no colour in \"" + line + "\"");
    return ComposeColor(red, green, blue);
}

// The group's underlying value is its index in colours_.
int Slot(ColourGroup group)
{
    return static_cast<int>(group);
}

} // namespace

SchemeColours SchemeColours::Builtin(std::string_view name)
{
    const SchemeText& text = FindBuiltinScheme(name).text;
    SchemeColours scheme;
    for (const CapturedEntry& entry : CapturedEntries())
        scheme.colours_[Slot(entry.group)] = ColourOfLine(text.at(kBuiltinFirstDataLine + entry.index));
    return scheme;
}

QColor SchemeColours::Of(ColourGroup group) const
{
    const TColor colour = colours_[Slot(group)];
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

SchemeColours SchemeColours::With(ColourGroup group, const QColor& colour) const
{
    SchemeColours changed = *this;
    changed.colours_[Slot(group)] = ComposeColor(colour.red(), colour.green(), colour.blue());
    return changed;
}

// Lines end in CR LF, the last, empty one too.
std::string SchemeColours::SavedFile(std::string_view name) const
{
    const std::string lineEnd = "\r\n";
    std::string file = "ColourScheme" + lineEnd + std::string(name) + lineEnd + "Data" + lineEnd;
    for (EntryIndex index = 0; index < kEntryCount; ++index) {
        if (const CapturedEntry* entry = FindCapturedEntry(index))
            file += FormatEntryLine(colours_[Slot(entry->group)]);
        else
            file += FindConstantEntry(index)->line;
        file += lineEnd;
    }
    // This extra line end makes the final empty line.
    return file + lineEnd;
}
