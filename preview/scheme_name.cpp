#include "scheme_name.h"

#include "capture_scheme.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// The characters of windows-1251 bytes 0x80 to 0xBF; 0x98 has none. Bytes below 0x80 are ASCII, and
// 0xC0 to 0xFF are А to я in the order of Unicode's Cyrillic block.
constexpr std::array<char32_t, 64> kUpperHalf{
    U'Ђ', U'Ѓ', U'‚', U'ѓ', U'„', U'…', U'†', U'‡', U'€', U'‰', U'Љ', U'‹', U'Њ', U'Ќ', U'Ћ', U'Џ',
    U'ђ', U'‘', U'’', U'“', U'”', U'•', U'–', U'—', 0,    U'™', U'љ', U'›', U'њ', U'ќ', U'ћ', U'џ',
    U'\u00A0', U'Ў', U'ў', U'Ј', U'¤', U'Ґ', U'¦', U'§', U'Ё', U'©', U'Є', U'«', U'¬', U'\u00AD', U'®', U'Ї',
    U'°', U'±', U'І', U'і', U'ґ', U'µ', U'¶', U'·', U'ё', U'№', U'є', U'»', U'ј', U'Ѕ', U'ѕ', U'ї',
};
constexpr char32_t kCapitalA = U'А';
constexpr char32_t kSmallYa = U'я';

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct Decoded {
    std::optional<char32_t> character;  // none for a broken sequence
    std::size_t length = 1;             // the bytes it takes; a broken sequence is skipped one byte at a time
};

// One character of well-formed UTF-8 (Unicode's table 3-7): no overlong forms, no surrogates,
// nothing past U+10FFFF.
Decoded DecodeUtf8(std::string_view text)
{
    const auto byte = [text](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};

    std::size_t length = 0;
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    char32_t character = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t at = 1; at < length; ++at) {
        const std::uint8_t low = at == 1 ? secondLow : 0x80;
        const std::uint8_t high = at == 1 ? secondHigh : 0xBF;
        if (byte(at) < low || byte(at) > high)
            return {};
        character = (character << 6) | (byte(at) & 0x3F);
    }
    return {character, length};
}

std::string MisfitMessage(std::string_view misfit)
{
    return "Имя палитры нельзя записать: знака «" + std::string(misfit)
        + "» нет в кодировке windows-1251, в которой телефон читает имя. Замените этот знак.";
}

}  // namespace

std::optional<char> Windows1251Byte(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    if (character >= kCapitalA && character <= kSmallYa)
        return static_cast<char>(0xC0 + (character - kCapitalA));
    if (const auto found = std::ranges::find(kUpperHalf, character); character != 0 && found != kUpperHalf.end())
        return static_cast<char>(0x80 + (found - kUpperHalf.begin()));
    return std::nullopt;
}

EncodedSchemeName EncodeSchemeName(std::string_view name)
{
    EncodedSchemeName encoded;
    encoded.bytes.reserve(name.size());
    for (std::string_view rest = name; !rest.empty();) {
        const Decoded decoded = DecodeUtf8(rest);
        const std::optional<char> byte = decoded.character ? Windows1251Byte(*decoded.character) : std::nullopt;
        if (!byte) {
            encoded.bytes.clear();
            encoded.misfit = decoded.character ? rest.substr(0, decoded.length) : kReplacementCharacter;
            return encoded;
        }
        encoded.bytes.push_back(*byte);
        rest.remove_prefix(decoded.length);
    }
    return encoded;
}

SchemeNameVerdict JudgeSchemeName(std::string_view name)
{
    if (!IsAcceptableSchemeName(name))
        return {{}, "Неправельное имя!"};
    EncodedSchemeName encoded = EncodeSchemeName(name);
    if (!encoded.misfit.empty())
        return {{}, MisfitMessage(encoded.misfit)};
    return {std::move(encoded.bytes), {}};
}
