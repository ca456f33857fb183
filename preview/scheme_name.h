#pragma once

#include <string>
#include <string_view>

// A scheme name as the handsets read it: windows-1251, one byte a character (EncodeWindows1251).
// What the name prompt's "OK" makes of a typed name: the bytes to write, or the message that refuses it.
struct SchemeNameVerdict {
    std::string bytes;    // windows-1251, when accepted
    std::string refusal;  // UTF-8; empty when accepted
};

// "Неправельное имя!" for a name IsAcceptableSchemeName refuses, then a message naming the first
// character that cannot be written.
SchemeNameVerdict JudgeSchemeName(std::string_view name);
