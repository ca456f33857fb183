/*
 * Turns a scheme name into windows-1251 bytes through iconv; at the first character that has no
 * byte it gives no bytes and names that character instead.
 */
#include "scheme_name_codec.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace {

class Converter {
public:
    Converter()
        : descriptor_(iconv_open("WINDOWS-1251", "UTF-8"))
    {
        // iconv_open returns (iconv_t)-1 when the system has no such conversion.
        if (descriptor_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("The system cannot convert text to windows-1251");
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(descriptor_); }

    iconv_t get() const { return descriptor_; }

private:
    iconv_t descriptor_;
};

QString FirstCharacter(const char* utf8, std::size_t size)
{
    const QString rest = QString::fromUtf8(utf8, static_cast<qsizetype>(size));
    // The text starts at the byte iconv stopped on; a character beyond the BMP is two UTF-16
    // units, high surrogate first, so both are kept.
    return rest.left(rest.front().isHighSurrogate() ? 2 : 1);
}

} // namespace

EncodedSchemeName EncodeSchemeName(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    // Never longer than the UTF-8 text: every character takes one byte.
    std::string bytes(static_cast<std::size_t>(utf8.size()), '\0');

    const Converter converter;
    char* in = const_cast<char*>(utf8.constData());  // iconv's signature; it does not write there
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        // EILSEQ is input iconv cannot convert; any other error is thrown.
        if (errno != EILSEQ)
            throw std::runtime_error("The scheme name could not be converted to windows-1251");
        // Bytes already converted are dropped; `in` points at the character that stopped iconv.
        return {{}, FirstCharacter(in, inLeft)};
    }
    // outLeft is room left unused. Example: a four-letter Cyrillic name is 8 bytes of UTF-8, gives
    // 4 bytes and leaves 4, so 4 are kept.
    bytes.resize(bytes.size() - outLeft);
    return {bytes, {}};
}
