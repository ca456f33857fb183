// Feeds arbitrary bytes to Utf16AsWindows1251, the conversion of a text saved as "Unicode", and
// judges its result by windows-1251's code chart (files/testing/windows1251_reference.h) rather
// than by the C library's converter it is built on: nothing without a byte-order mark; behind one,
// each character as its windows-1251 byte or '?', a surrogate pair as one character, a lone
// surrogate as '?', a half unit at the end dropped.

#include "fuzz_checks.h"
#include "utf16_text.h"
#include "windows1251_reference.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The first character of UTF-8 text.
char32_t FirstCharacter(std::string_view utf8)
{
    const auto byte = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[at])); };
    if (byte(0) < 0x80)
        return byte(0);
    if (byte(0) < 0xE0)
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

// windows-1251's byte for each character of the basic plane, '?' where it has none.
const std::array<char, 0x10000>& ChartBytes()
{
    static const std::array<char, 0x10000> chart = [] {
        std::array<char, 0x10000> bytes;
        bytes.fill('?');
        for (unsigned byte = 0; byte < 0x100; ++byte) {
            const std::string character = Windows1251Character(static_cast<unsigned char>(byte));
            if (!character.empty())
                bytes[FirstCharacter(character)] = static_cast<char>(byte);
        }
        return bytes;
    }();
    return chart;
}

// The text the chart gives for the units behind the mark.
std::string ByTheChart(std::string_view units, bool littleEndian)
{
    const auto unit = [&](std::size_t at) {
        const auto low = static_cast<unsigned char>(units[at + (littleEndian ? 0 : 1)]);
        const auto high = static_cast<unsigned char>(units[at + (littleEndian ? 1 : 0)]);
        return static_cast<char32_t>(high << 8 | low);
    };
    std::string text;
    const std::size_t whole = units.size() / 2 * 2;
    for (std::size_t at = 0; at < whole; at += 2) {
        const char32_t first = unit(at);
        const bool high = (first & 0xFC00) == 0xD800;
        if (high && at + 2 < whole && (unit(at + 2) & 0xFC00) == 0xDC00) {
            text += '?';  // beyond the basic plane: windows-1251 has none of those
            at += 2;
        } else if ((first & 0xF800) == 0xD800) {
            text += '?';
        } else {
            text += ChartBytes()[first];
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> text = Utf16AsWindows1251(bytes);
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF")) {
        Require(!text, "bytes without a byte-order mark are no UTF-16");
        return 0;
    }
    Require(text.has_value(), "bytes behind a byte-order mark are UTF-16");
    Require(*text == ByTheChart(bytes.substr(2), littleEndian), "each character becomes its byte in windows-1251's chart, or '?'");
    return 0;
}
