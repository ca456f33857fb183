#include "scheme_name.h"

#include "capture_scheme.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// One of the C library's converters from UTF-8.
class FromUtf8 {
public:
    explicit FromUtf8(const char* encoding) : descriptor_(iconv_open(encoding, "UTF-8"))
    {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("this system cannot convert UTF-8 to ") + encoding);
    }
    FromUtf8(const FromUtf8&) = delete;
    FromUtf8& operator=(const FromUtf8&) = delete;
    ~FromUtf8() { iconv_close(descriptor_); }

    // None unless the whole text converts.
    std::optional<std::string> Convert(std::string_view text)
    {
        std::string out(4 * text.size(), '\0');
        char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write there
        std::size_t inLeft = text.size();
        char* cursor = out.data();
        std::size_t outLeft = out.size();
        if (iconv(descriptor_, &in, &inLeft, &cursor, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t descriptor_;
};

// The bytes of the UTF-8 character `text` begins with, as its first byte tells; one for a byte
// that begins none.
std::size_t CharacterLength(std::string_view text)
{
    const int length = std::countl_one(static_cast<unsigned char>(text.front()));
    return length < 2 || length > 4 ? 1 : std::min<std::size_t>(static_cast<std::size_t>(length), text.size());
}

std::string MisfitMessage(std::string_view misfit)
{
    return "Имя палитры нельзя записать: знака «" + std::string(misfit)
        + "» нет в кодировке windows-1251, в которой телефон читает имя. Замените этот знак.";
}

}  // namespace

EncodedSchemeName EncodeSchemeName(std::string_view name)
{
    FromUtf8 toWindows1251("WINDOWS-1251");
    FromUtf8 toUtf32("UTF-32");
    EncodedSchemeName encoded;
    for (std::string_view rest = name; !rest.empty();) {
        const std::string_view character = rest.substr(0, CharacterLength(rest));
        // One byte for each character: the converter drops some characters (the tag characters)
        // without a word, and a name holding one could not be written as typed.
        const std::optional<std::string> byte = toWindows1251.Convert(character);
        if (!byte || byte->size() != 1) {
            encoded.bytes.clear();
            encoded.misfit = toUtf32.Convert(character) ? character : kReplacementCharacter;
            return encoded;
        }
        encoded.bytes += *byte;
        rest.remove_prefix(character.size());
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
