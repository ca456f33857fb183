#pragma once

#include <iconv.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One of the C library's converters from one encoding to another (iconv), by their names as it
// knows them ("UTF-8", "UTF-16LE", "WINDOWS-1251"). Throws when this system has no such converter.
class TextConverter {
public:
    TextConverter(const char* from, const char* to);
    TextConverter(const TextConverter&) = delete;
    TextConverter& operator=(const TextConverter&) = delete;
    ~TextConverter();

    // Converts from the start of `in` into `out`, moving both past what it converted; room in `out`
    // is the caller's to give. False where it stopped before the end of `in`: at a character the
    // target lacks or that is none, or at one cut short by the end.
    bool Convert(std::string_view& in, char*& out, std::size_t& outLeft);

    // None unless the whole text converts.
    std::optional<std::string> ConvertWhole(std::string_view text);

private:
    iconv_t descriptor_;
};
