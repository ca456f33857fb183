#include "utf16_text.h"

#include <iconv.h>

#include <cstdint>
#include <stdexcept>

namespace {

constexpr char kMisfit = '?';

// The C library's converter from UTF-16 in one byte order to windows-1251.
class FromUtf16 {
public:
    explicit FromUtf16(bool littleEndian)
        : descriptor_(iconv_open("WINDOWS-1251", littleEndian ? "UTF-16LE" : "UTF-16BE")), highByte_(littleEndian ? 1 : 0)
    {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("this system cannot convert UTF-16 to WINDOWS-1251");
    }
    FromUtf16(const FromUtf16&) = delete;
    FromUtf16& operator=(const FromUtf16&) = delete;
    ~FromUtf16() { iconv_close(descriptor_); }

    // Every character that windows-1251 lacks, or that is none (a lone surrogate), becomes the
    // misfit; a half unit at the end is dropped.
    std::string Convert(std::string_view units)
    {
        std::string text(units.size() / 2, '\0');
        char* in = const_cast<char*>(units.data());  // iconv's signature; it does not write there
        std::size_t inLeft = units.size();
        char* out = text.data();
        std::size_t outLeft = text.size();
        // It stops at each misfit, and at a high surrogate that ends the text.
        while (iconv(descriptor_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && inLeft >= 2) {
            *out++ = kMisfit;
            --outLeft;
            const bool pair = inLeft >= 4 && SurrogateKind(in) == 0xD8 && SurrogateKind(in + 2) == 0xDC;
            const std::size_t skipped = pair ? 4 : 2;
            in += skipped;
            inLeft -= skipped;
        }
        text.resize(text.size() - outLeft);
        return text;
    }

private:
    // 0xD8 for a high surrogate, 0xDC for a low one.
    std::uint8_t SurrogateKind(const char* unit) const { return static_cast<std::uint8_t>(unit[highByte_]) & 0xFC; }

    iconv_t descriptor_;
    std::size_t highByte_;
};

}  // namespace

std::optional<std::string> Utf16AsWindows1251(std::string_view bytes)
{
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF"))
        return std::nullopt;
    return FromUtf16(littleEndian).Convert(bytes.substr(2));
}
