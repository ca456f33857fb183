#include "windows1251_encoding.h"

#include "text_converter.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The bytes of the UTF-8 character `text` begins with, as its first byte tells; one for a byte
// that begins none.
std::size_t CharacterLength(std::string_view text)
{
    const int length = std::countl_one(static_cast<unsigned char>(text.front()));
    return length < 2 || length > 4 ? 1 : std::min<std::size_t>(static_cast<std::size_t>(length), text.size());
}

}  // namespace

Windows1251Text EncodeWindows1251(std::string_view text)
{
    TextConverter toWindows1251("UTF-8", "WINDOWS-1251");
    TextConverter toUtf32("UTF-8", "UTF-32");
    Windows1251Text encoded;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view character = rest.substr(0, CharacterLength(rest));
        // One byte for each character: the converter drops some characters (the tag characters)
        // without a word, and a text holding one could not be written as typed.
        const std::optional<std::string> byte = toWindows1251.ConvertWhole(character);
        if (!byte || byte->size() != 1) {
            encoded.bytes.clear();
            encoded.misfit = toUtf32.ConvertWhole(character) ? character : kReplacementCharacter;
            return encoded;
        }
        encoded.bytes += *byte;
        rest.remove_prefix(character.size());
    }
    return encoded;
}
