#pragma once

#include <string>
#include <string_view>

// A text in windows-1251, the code page the handsets read names in: one byte a character.
struct Windows1251Text {
    std::string bytes;
    // The first character windows-1251 has no byte for, in UTF-8; empty when the text fits. A
    // broken UTF-8 sequence counts as one such character and is given as U+FFFD, as a window shows it.
    std::string misfit;
};

// `text` is UTF-8; each of its characters becomes the one windows-1251 byte for it. No bytes
// where a character has none.
Windows1251Text EncodeWindows1251(std::string_view text);
