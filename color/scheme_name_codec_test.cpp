/*
 * Checks EncodeSchemeName on each listed name, comparing both the bytes and the misfit it returns.
 */
#include "scheme_name_codec.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct EncodingCase {
    const char* name;  // UTF-8
    std::string bytes;
    const char* misfit;
};

// Gives gtest's parameter output the name, not the struct's raw bytes.
void PrintTo(const EncodingCase& encoding, std::ostream* out)
{
    *out << encoding.name;
}

class EncodeSchemeNameTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodeSchemeNameTest, WritesOneWindows1251ByteACharacterOrNamesTheFirstMisfit)
{
    const EncodingCase& encoding = GetParam();
    const EncodedSchemeName encoded = EncodeSchemeName(QString::fromUtf8(encoding.name));
    EXPECT_EQ(encoded.misfit, QString::fromUtf8(encoding.misfit));
    EXPECT_EQ(encoded.bytes, encoding.bytes);
}

// Cases: empty, spaces at both ends kept, Cyrillic letters, signs, a misfit after convertible
// letters that still yields no bytes, and a four-byte character named whole.
INSTANTIATE_TEST_SUITE_P(Names, EncodeSchemeNameTest,
    testing::Values(
        EncodingCase{"", "", ""},
        EncodingCase{" Night 2 ", " Night 2 ", ""},
        EncodingCase{"Зима", "\xC7\xE8\xEC\xE0", ""},
        EncodingCase{"ёЁ №1 €", "\xB8\xA8 \xB9" "1 \x88", ""},
        EncodingCase{"Ночь日本", "", "日"},
        EncodingCase{"a\xF0\x9F\x98\x80" "b\xE2\x82\xAC", "", "\xF0\x9F\x98\x80"}));

} // namespace
