#pragma once

#include "scheme_text.h"

#include <cstddef>
#include <string>
#include <string_view>

// The likely reason why a text the reader refused holds no scheme, as far as its bytes tell, with
// the first line concerned. Lines are counted from 1, as an editor shows them, empty ones included.
struct NotASchemeCause {
    enum class Kind {
        ForeignEncoding,  // a NUL byte: no 8-bit text (UTF-16 without its mark, UTF-32, binary)
        TrailingSpaces,   // a black entry line with spaces or tabs after it
        NoDataLine,       // no "Data" line; `line` is the first line that reads as a colour
        NoDataNorColour,  // no "Data" line and no line that reads as a colour
        FewEntries,       // fewer than 60 colour lines after "Data"; `line` is that "Data" line
        FewColourLines,   // fewer than 60 colour lines, no "Data" line; `line` is the first of them
        NoBlackEntry,     // none of the above: no line is exactly a black entry line
    };
    Kind kind = Kind::NoBlackEntry;
    std::size_t line = 0;     // 0 where no line is concerned
    std::size_t entries = 0;  // the colour lines, for FewEntries and FewColourLines

    friend bool operator==(const NotASchemeCause&, const NotASchemeCause&) = default;
};

// `bytes` as read, `lines` as split from them, refused for want of a black entry line.
NotASchemeCause WhyNotAScheme(std::string_view bytes, const SchemeText& lines);

// A scheme text whose data, as located, hold only `entries` lines: read as it stands, its colours
// would come from the neighbouring lines. `lines` as split from the bytes read, empty ones included.
NotASchemeCause FewEntriesCause(const SchemeText& lines, std::size_t entries);

// The cause in a sentence or two for the user, with what to do about it; UTF-8.
std::string ExplainNotAScheme(const NotASchemeCause& cause);
