#include "utf16_text.h"

#include "scheme_name.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr char kMisfit = '?';

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::string> Utf16AsWindows1251(std::string_view bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const auto byte = [bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    const bool littleEndian = byte(0) == 0xFF && byte(1) == 0xFE;
    const bool bigEndian = byte(0) == 0xFE && byte(1) == 0xFF;
    if (!littleEndian && !bigEndian)
        return std::nullopt;
    const std::size_t high = littleEndian ? 1 : 0;
    const auto unit = [&](std::size_t at) -> char32_t { return byte(at + high) << 8 | byte(at + 1 - high); };

    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const char32_t character = unit(at);
        // A pair of surrogates is one character, outside windows-1251 like a lone surrogate.
        if (IsHighSurrogate(character) && at + 3 < bytes.size() && IsLowSurrogate(unit(at + 2)))
            at += 2;
        text.push_back(Windows1251Byte(character).value_or(kMisfit));
    }
    return text;
}
