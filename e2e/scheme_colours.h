#pragma once

#include "colour_group.h"
#include "tcolor.h"

#include <QColor>

#include <array>
#include <string>
#include <string_view>

// The colour each of the 38 colour groups should show: what the user expects after applying a
// scheme and editing it, worked out from the scheme's own text and not from the running program.
class SchemeColours {
public:
    // Throws std::out_of_range for a name that is none of the eight built-in schemes.
    static SchemeColours Builtin(std::string_view name);

    QColor Of(ColourGroup group) const;
    // These colours with one group changed, as the colour dialog changes them.
    SchemeColours With(ColourGroup group, const QColor& colour) const;

    // Every byte of the file that saving these colours under `name` writes.
    std::string SavedFile(std::string_view name) const;

private:
    std::array<TColor, kColourGroupCount> colours_{};
};
