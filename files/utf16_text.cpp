#include "utf16_text.h"

#include "text_converter.h"

#include <cstdint>

namespace {

constexpr char kMisfit = '?';

// 0xD8 for a high surrogate, 0xDC for a low one; `highByte` is where a unit keeps its high byte.
std::uint8_t SurrogateKind(const char* unit, std::size_t highByte)
{
    return static_cast<std::uint8_t>(unit[highByte]) & 0xFC;
}

// Every character that windows-1251 lacks, or that is none (a lone surrogate), becomes the
// misfit; a half unit at the end is dropped.
std::string FromUtf16(std::string_view units, bool littleEndian)
{
    TextConverter converter(littleEndian ? "UTF-16LE" : "UTF-16BE", "WINDOWS-1251");
    const std::size_t highByte = littleEndian ? 1 : 0;
    std::string text(units.size() / 2, '\0');
    char* out = text.data();
    std::size_t outLeft = text.size();
    // It stops at each misfit, and at a high surrogate that ends the text.
    while (!converter.Convert(units, out, outLeft) && units.size() >= 2) {
        *out++ = kMisfit;
        --outLeft;
        const bool pair = units.size() >= 4 && SurrogateKind(units.data(), highByte) == 0xD8
            && SurrogateKind(units.data() + 2, highByte) == 0xDC;
        units.remove_prefix(pair ? 4 : 2);
    }
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace

std::optional<std::string> Utf16AsWindows1251(std::string_view bytes)
{
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF"))
        return std::nullopt;
    return FromUtf16(bytes.substr(2), littleEndian);
}
