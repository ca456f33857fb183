/*
 * Judges text by the system's iconv converters. The constructor opens four descriptors, which live
 * as long as the object. Convert runs one of them over a whole string in one call and reports how
 * far it got. Encode accepts only text that converts completely and reads back unchanged, and
 * FirstMisfit walks the text one character at a time through the UTF-32 converter to find the
 * first character Encode refuses.
 */
#include "windows1251_oracle.h"

#include <array>
#include <stdexcept>

namespace {

iconv_t OpenConverter(const char* to, const char* from)
{
    const iconv_t descriptor = iconv_open(to, from);
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
    return descriptor;
}

}  // namespace

Windows1251Oracle::Windows1251Oracle()
    : toWindows1251_(OpenConverter("WINDOWS-1251", "UTF-8"))
    , toUtf8_(OpenConverter("UTF-8", "WINDOWS-1251"))
    , toUtf32_(OpenConverter("UTF-32LE", "UTF-8"))
    , fromUtf32_(OpenConverter("UTF-8", "UTF-32LE"))
{
}

Windows1251Oracle::~Windows1251Oracle()
{
    iconv_close(fromUtf32_);
    iconv_close(toUtf32_);
    iconv_close(toUtf8_);
    iconv_close(toWindows1251_);
}

std::size_t Windows1251Oracle::Convert(iconv_t descriptor, std::string_view text, std::string& out)
{
    // Four bytes out per byte in covers both directions: UTF-8 to UTF-32 writes at most four, and
    // windows-1251 to UTF-8 writes at most three, so a single iconv call never runs out of room.
    out.assign(4 * text.size(), '\0');
    char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write there
    std::size_t inLeft = text.size();
    char* cursor = out.data();
    std::size_t outLeft = out.size();
    // Resets the descriptor's state, so a conversion that stopped partway through an earlier call
    // does not carry into this one.
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    // On bad or incomplete input, iconv stops there; inLeft then tells the caller how much of the
    // text converted.
    iconv(descriptor, &in, &inLeft, &cursor, &outLeft);
    out.resize(out.size() - outLeft);
    return text.size() - inLeft;
}

// The converter drops some characters without a word (the tag characters U+E0000 to U+E007F):
// only bytes that read back as the text are its encoding.
std::optional<std::string> Windows1251Oracle::Encode(std::string_view utf8)
{
    std::string bytes;
    if (Convert(toWindows1251_, utf8, bytes) != utf8.size() || Decode(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

std::string Windows1251Oracle::Decode(std::string_view bytes)
{
    std::string utf8;
    Convert(toUtf8_, bytes, utf8);
    return utf8;
}

std::string Windows1251Oracle::FirstMisfit(std::string_view utf8)
{
    std::string converted;
    while (!utf8.empty()) {
        std::size_t length = 1;
        // The shortest prefix that converts is one character; for example, "д" is D0 B4, which
        // fails at length 1 and converts at length 2.
        while (length <= 4 && length <= utf8.size() && Convert(toUtf32_, utf8.substr(0, length), converted) != length)
            ++length;
        // No prefix of up to four bytes converts, so the text is no UTF-8 here and U+FFFD stands
        // for it.
        if (length > 4 || length > utf8.size())
            return "\xEF\xBF\xBD";
        const std::string_view character = utf8.substr(0, length);
        if (!Encode(character))
            return std::string(character);
        utf8.remove_prefix(length);
    }
    return {};
}

std::string Windows1251Oracle::Utf8(char32_t character)
{
    // Bytes are laid out lowest first, to match the UTF-32LE converter.
    const std::array<char, 4> code{static_cast<char>(character & 0xFF), static_cast<char>((character >> 8) & 0xFF),
                                   static_cast<char>((character >> 16) & 0xFF), static_cast<char>(character >> 24)};
    std::string utf8;
    Convert(fromUtf32_, std::string_view(code.data(), code.size()), utf8);
    return utf8;
}
