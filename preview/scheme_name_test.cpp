#include "scheme_name.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <optional>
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

class EncodeSchemeNameTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodeSchemeNameTest, WritesOneWindows1251ByteACharacterOrNamesTheFirstMisfit)
{
    const EncodingCase& encoding = GetParam();
    const EncodedSchemeName encoded = EncodeSchemeName(encoding.name);
    EXPECT_EQ(encoded.misfit, encoding.misfit);
    EXPECT_EQ(encoded.bytes, encoding.bytes);
}

constexpr const char* kReplacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(Names, EncodeSchemeNameTest,
    testing::Values(
        EncodingCase{"", "", ""},
        EncodingCase{" Night 2 ", " Night 2 ", ""},
        EncodingCase{"Зима", "\xC7\xE8\xEC\xE0", ""},
        EncodingCase{"ёЁ №1 €", "\xB8\xA8 \xB9" "1 \x88", ""},
        EncodingCase{"АЯая\xC2\xA0\xC2\xAD", "\xC0\xDF\xE0\xFF\xA0\xAD", ""},
        EncodingCase{"Ночь日本", "", "日"},
        EncodingCase{"a\xF0\x9F\x98\x80" "b\xE2\x82\xAC", "", "\xF0\x9F\x98\x80"},
        EncodingCase{"Ночь\xF3\xA0\x81\x81", "", "\xF3\xA0\x81\x81"},  // a tag character: no byte, not nothing
        // Broken UTF-8: a stray continuation byte, a cut sequence, an overlong form, a surrogate,
        // a code past U+10FFFF, a lead byte that never begins a character.
        EncodingCase{"ab\x80", "", kReplacement},
        EncodingCase{"Ночь\xD0", "", kReplacement},
        EncodingCase{"\xE2\x82", "", kReplacement},
        EncodingCase{"\xC0\xAF", "", kReplacement},
        EncodingCase{"\xED\xA0\x80", "", kReplacement},
        EncodingCase{"\xF4\x90\x80\x80", "", kReplacement},
        EncodingCase{"\xFF", "", kReplacement}));

std::string Utf8(char32_t character)
{
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}

// The system's converter, which the editor used before it had its own table.
class SystemConverter {
public:
    SystemConverter() : descriptor_(iconv_open("WINDOWS-1251", "UTF-8")) {}
    SystemConverter(const SystemConverter&) = delete;
    SystemConverter& operator=(const SystemConverter&) = delete;
    ~SystemConverter()
    {
        if (Works())
            iconv_close(descriptor_);
    }

    bool Works() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> Convert(std::string text)
    {
        std::string bytes(text.size(), '\0');
        char* in = text.data();
        std::size_t inLeft = text.size();
        char* out = bytes.data();
        std::size_t outLeft = bytes.size();
        if (iconv(descriptor_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        bytes.resize(bytes.size() - outLeft);
        return bytes;
    }

private:
    iconv_t descriptor_;
};

TEST(EncodeSchemeNameTest, AgreesWithTheSystemConverterOnEveryCharacter)
{
    SystemConverter system;
    if (!system.Works())
        GTEST_SKIP() << "this system has no windows-1251 converter";
    int fitting = 0;
    for (char32_t character = 0; character <= 0x10FFFF; ++character) {
        if (character >= 0xD800 && character <= 0xDFFF)
            continue;
        const std::string text = Utf8(character);
        // The system's converter drops the tag characters without a word; a name holding one
        // could not be written as typed, so it is refused like any other misfit.
        const bool tag = character >= 0xE0000 && character <= 0xE007F;
        const std::optional<std::string> expected = tag ? std::nullopt : system.Convert(text);
        const EncodedSchemeName encoded = EncodeSchemeName(text);
        ASSERT_EQ(encoded.bytes, expected.value_or("")) << "U+" << std::hex << static_cast<unsigned>(character);
        ASSERT_EQ(encoded.misfit, expected ? "" : text) << "U+" << std::hex << static_cast<unsigned>(character);
        fitting += expected.has_value();
    }
    EXPECT_EQ(fitting, 255);  // every byte but 0x98
}

struct VerdictCase {
    const char* name;
    const char* bytes;
    const char* refusal;
};

void PrintTo(const VerdictCase& verdict, std::ostream* out)
{
    *out << testing::PrintToString(std::string(verdict.name));
}

class JudgeSchemeNameTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(JudgeSchemeNameTest, AcceptsAWritableNameOrRefusesItWithTheMessage)
{
    const SchemeNameVerdict verdict = JudgeSchemeName(GetParam().name);
    EXPECT_EQ(verdict.refusal, GetParam().refusal);
    EXPECT_EQ(verdict.bytes, GetParam().bytes);
}

constexpr const char* kBlank = "Неправельное имя!";

INSTANTIATE_TEST_SUITE_P(Names, JudgeSchemeNameTest,
    testing::Values(
        VerdictCase{"", "", kBlank},
        VerdictCase{"   ", "", kBlank},
        VerdictCase{"    ", "    ", ""},
        VerdictCase{" Ночь ", " \xCD\xEE\xF7\xFC ", ""},
        // A line break goes first: the name is refused as blank before any character is looked at.
        VerdictCase{"日\n", "", kBlank},
        VerdictCase{"Ночь \xE2\x98\x85", "",
                    "Имя палитры нельзя записать: знака «\xE2\x98\x85» нет в кодировке windows-1251, "
                    "в которой телефон читает имя. Замените этот знак."}));

}  // namespace
