#pragma once

#include <optional>
#include <string>
#include <string_view>

// A scheme name as the handsets read it: windows-1251, one byte a character.
struct EncodedSchemeName {
    std::string bytes;
    // The first character windows-1251 has no byte for, in UTF-8; empty when the name fits. A
    // broken UTF-8 sequence counts as one such character and is given as U+FFFD, as a window shows it.
    std::string misfit;
};

// `name` is UTF-8; each of its characters becomes the one windows-1251 byte for it.
EncodedSchemeName EncodeSchemeName(std::string_view name);

// What the name prompt's "OK" makes of a typed name: the bytes to write, or the message that refuses it.
struct SchemeNameVerdict {
    std::string bytes;    // windows-1251, when accepted
    std::string refusal;  // UTF-8; empty when accepted
};

// "Неправельное имя!" for a name IsAcceptableSchemeName refuses, then a message naming the first
// character that cannot be written.
SchemeNameVerdict JudgeSchemeName(std::string_view name);
