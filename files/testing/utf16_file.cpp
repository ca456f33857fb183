/*
 * Encodes test text as the bytes of a UTF-16 file in either byte order, and widens ASCII text to
 * UTF-16.
 */
#include "utf16_file.h"

std::string Utf16File(std::u16string_view text, ByteOrder order)
{
    std::string bytes;
    for (const char16_t unit : u"\uFEFF" + std::u16string(text)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The mark U+FEFF becomes FE FF in big-endian order and FF FE in little-endian.
        bytes += order == ByteOrder::BigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::u16string Widened(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}
