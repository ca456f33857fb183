/*
 * Holds one iconv descriptor for the object's lifetime. Convert makes a single iconv call and
 * reports where it stopped. ConvertWhole supplies its own output buffer.
 */
#include "text_converter.h"

#include <stdexcept>

TextConverter::TextConverter(const char* from, const char* to)
    : descriptor_(iconv_open(to, from))
{
    if (descriptor_ == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("this system cannot convert ") + from + " to " + to);
}

TextConverter::~TextConverter()
{
    iconv_close(descriptor_);
}

bool TextConverter::Convert(std::string_view& in, char*& out, std::size_t& outLeft)
{
    char* cursor = const_cast<char*>(in.data());  // iconv's signature; it does not write there
    std::size_t inLeft = in.size();
    const bool whole = iconv(descriptor_, &cursor, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    // Consumed input is read back from inLeft: with 10 bytes in and 3 left, the first 7 are
    // removed.
    in.remove_prefix(in.size() - inLeft);
    return whole;
}

std::optional<std::string> TextConverter::ConvertWhole(std::string_view text)
{
    // Room for four output bytes per input byte. If the output runs out first, iconv stops and the
    // result is none.
    std::string converted(4 * text.size(), '\0');
    char* out = converted.data();
    std::size_t outLeft = converted.size();
    if (!Convert(text, out, outLeft))
        return std::nullopt;
    converted.resize(converted.size() - outLeft);
    return converted;
}
