#include "utf16_text.h"

#include "text_converter.h"

#include <cstdint>

namespace {

constexpr char kMisfit = '?';

// The unit at `at`, with its high byte at `highByte`.
std::uint16_t UnitAt(std::string_view units, std::size_t at, std::size_t highByte)
{
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(units[at + offset]); };
    return static_cast<std::uint16_t>(byte(highByte) << 8 | byte(1 - highByte));
}

bool IsSurrogate(std::uint16_t unit) { return (unit & 0xF800) == 0xD800; }

// Every character that windows-1251 lacks, or that is none (a lone surrogate), becomes the
// misfit; a half unit at the end is dropped. Surrogates never reach the converter: windows-1251
// has nothing beyond the basic plane, and the C library drops some of those characters (the
// language tags) without a word, where each must leave its misfit.
std::string FromUtf16(std::string_view units, bool littleEndian)
{
    TextConverter converter(littleEndian ? "UTF-16LE" : "UTF-16BE", "WINDOWS-1251");
    const std::size_t highByte = littleEndian ? 1 : 0;
    std::string text(units.size() / 2, '\0');
    char* out = text.data();
    std::size_t outLeft = text.size();
    while (units.size() >= 2) {
        std::size_t plain = 0;
        while (plain + 2 <= units.size() && !IsSurrogate(UnitAt(units, plain, highByte)))
            plain += 2;
        // The converter stops at each misfit of the plain run.
        std::string_view run = units.substr(0, plain);
        while (!converter.Convert(run, out, outLeft)) {
            *out++ = kMisfit;
            --outLeft;
            run.remove_prefix(2);
        }
        units.remove_prefix(plain);
        if (units.size() < 2)
            break;
        const bool pair = units.size() >= 4 && (UnitAt(units, 0, highByte) & 0xFC00) == 0xD800
            && (UnitAt(units, 2, highByte) & 0xFC00) == 0xDC00;
        *out++ = kMisfit;
        --outLeft;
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
