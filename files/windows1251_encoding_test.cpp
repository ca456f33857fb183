#include "windows1251_encoding.h"

#include "windows1251_reference.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct EncodingCase {
    const char* name;  // UTF-8, or broken UTF-8
    std::string bytes;
    const char* misfit;
};

void PrintTo(const EncodingCase& encoding, std::ostream* out)
{
    *out << testing::PrintToString(std::string(encoding.name));
}

class EncodeWindows1251Test : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodeWindows1251Test, WritesOneWindows1251ByteACharacterOrNamesTheFirstMisfit)
{
    const EncodingCase& encoding = GetParam();
    const Windows1251Text encoded = EncodeWindows1251(encoding.name);
    EXPECT_EQ(encoded.misfit, encoding.misfit);
    EXPECT_EQ(encoded.bytes, encoding.bytes);
}

constexpr const char* kReplacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(Names, EncodeWindows1251Test,
    testing::Values(
        EncodingCase{"", "", ""},
        EncodingCase{" Night 2 ", " Night 2 ", ""},
        EncodingCase{"Зима", "\xC7\xE8\xEC\xE0", ""},
        EncodingCase{"ёЁ №1 €", "\xB8\xA8 \xB9" "1 \x88", ""},
        EncodingCase{"АЯая\xC2\xA0\xC2\xAD", "\xC0\xDF\xE0\xFF\xA0\xAD", ""},
        EncodingCase{"Ночь日本", "", "日"},
        EncodingCase{"a\xF0\x9F\x98\x80" "b\xE2\x82\xAC", "", "\xF0\x9F\x98\x80"},
        EncodingCase{"Ночь\xF3\xA0\x81\x81", "", "\xF3\xA0\x81\x81"},  // a tag character: no byte, not nothing
        // Next to characters of the chart: U+0098, U+0400 and U+0450, U+00A1.
        EncodingCase{"a\xC2\x98", "", "\xC2\x98"},
        EncodingCase{"ЁЀ", "", "Ѐ"},
        EncodingCase{"ёѐ", "", "ѐ"},
        EncodingCase{"«¡»", "", "¡"},
        // Broken UTF-8: a stray continuation byte, a cut sequence, an overlong form, a surrogate,
        // a code past U+10FFFF, a lead byte that never begins a character.
        EncodingCase{"ab\x80", "", kReplacement},
        EncodingCase{"Ночь\xD0", "", kReplacement},
        EncodingCase{"\xE2\x82", "", kReplacement},
        EncodingCase{"\xC0\xAF", "", kReplacement},
        EncodingCase{"\xED\xA0\x80", "", kReplacement},
        EncodingCase{"\xF4\x90\x80\x80", "", kReplacement},
        EncodingCase{"\xFF", "", kReplacement}));

TEST(EncodeWindows1251Test, WritesEveryCharacterOfTheCodeChartAsItsByte)
{
    std::string everyCharacter;
    std::string everyByte;
    for (int byte = 0; byte < 0x100; ++byte) {
        const std::string character = Windows1251Character(static_cast<unsigned char>(byte));
        if (character.empty())
            continue;
        const Windows1251Text encoded = EncodeWindows1251(character);
        EXPECT_EQ(encoded.bytes, std::string(1, static_cast<char>(byte))) << "byte " << byte;
        EXPECT_EQ(encoded.misfit, "") << "byte " << byte;
        everyCharacter += character;
        everyByte += static_cast<char>(byte);
    }
    EXPECT_EQ(everyByte.size(), 255u);  // every byte but 0x98
    EXPECT_EQ(EncodeWindows1251(everyCharacter).bytes, everyByte);
}

}  // namespace
