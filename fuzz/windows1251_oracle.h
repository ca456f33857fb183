#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

// The system's own converters between UTF-8 and windows-1251, to judge the editor's by, and from
// characters to UTF-8.
class Windows1251Oracle {
public:
    Windows1251Oracle();
    Windows1251Oracle(const Windows1251Oracle&) = delete;
    Windows1251Oracle& operator=(const Windows1251Oracle&) = delete;
    ~Windows1251Oracle();

    // None when some character of the UTF-8 text has no byte, or the text is no UTF-8.
    std::optional<std::string> Encode(std::string_view utf8);
    std::string Decode(std::string_view bytes);
    // The first character Encode fails on, or U+FFFD where the text is no UTF-8 first; empty when none.
    std::string FirstMisfit(std::string_view utf8);
    std::string Utf8(char32_t character);

private:
    // How much of `text` converts, and the converted bytes.
    std::size_t Convert(iconv_t descriptor, std::string_view text, std::string& out);

    iconv_t toWindows1251_;
    iconv_t toUtf8_;
    iconv_t toUtf32_;
    iconv_t fromUtf32_;
};
