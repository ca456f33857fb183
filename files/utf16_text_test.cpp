/*
 * Checks Utf16AsWindows1251 against a table of byte strings and the text each should give, running
 * each row as its own parameterised test named after the row. Most inputs are built by Utf16File
 * from a UTF-16 literal and a byte order. Rows without a recognised mark expect no result at all.
 */
#include "utf16_text.h"

#include "table_row_names.h"
#include "utf16_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One row of the table. The name doubles as the test's name, and an empty optional means the bytes
// must be refused.
struct Utf16Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> text;
};

class Utf16AsWindows1251Test : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16AsWindows1251Test, GivesTheSameTextOneByteACharacter)
{
    EXPECT_EQ(Utf16AsWindows1251(GetParam().bytes), GetParam().text);
}

using namespace std::string_literals;

// The last row traces a UTF-32 mark. Its FF FE passes as the UTF-16 little-endian mark, and the
// six bytes left become the units 0, 0x43 and 0, giving NUL, C, NUL. In the half-character row the
// odd trailing byte is dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16AsWindows1251Test,
    testing::Values(
        Utf16Case{"NoMark", "ColourScheme\r\n", std::nullopt},
        Utf16Case{"NoMarkAsItsFirstByte", "\xFF", std::nullopt},
        Utf16Case{"Utf8Mark", "\xEF\xBB\xBF" "ColourScheme", std::nullopt},
        Utf16Case{"MarkAlone", "\xFF\xFE", ""},
        Utf16Case{"LittleEndian", Utf16File(u"0 0 0 100\r\n", ByteOrder::LittleEndian), "0 0 0 100\r\n"},
        Utf16Case{"BigEndian", Utf16File(u"0 0 0 100\r\n", ByteOrder::BigEndian), "0 0 0 100\r\n"},
        Utf16Case{"CyrillicInWindows1251", Utf16File(u"Закат ё №", ByteOrder::LittleEndian),
                  "\xC7\xE0\xEA\xE0\xF2 \xB8 \xB9"},
        Utf16Case{"OutsideWindows1251", Utf16File(u"a\u00E9\u4E2Db", ByteOrder::BigEndian), "a??b"},
        Utf16Case{"PairOfSurrogatesIsOneCharacter", Utf16File(u"a\U0001F600b", ByteOrder::LittleEndian), "a?b"},
        Utf16Case{"LanguageTagIsOneCharacterToo", Utf16File(u"a\U000E0027b", ByteOrder::LittleEndian), "a?b"},
        Utf16Case{"LoneSurrogates", Utf16File(u"\xD83D" u"a\xDE00", ByteOrder::LittleEndian), "?a?"},
        Utf16Case{"HighSurrogateAtTheEnd", Utf16File(u"a\xD83D", ByteOrder::BigEndian), "a?"},
        Utf16Case{"HalfACharacterAtTheEnd", Utf16File(u"ab", ByteOrder::LittleEndian) + "c", "ab"},
        Utf16Case{"NulStays", Utf16File(u"a\0b"s, ByteOrder::LittleEndian), "a\0b"s},
        Utf16Case{"Utf32LittleEndianMarkGivesANul", "\xFF\xFE\0\0C\0\0\0"s, "\0C\0"s}),
    [](const auto& info) { return info.param.name; });

}  // namespace
