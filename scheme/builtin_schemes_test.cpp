/*
 * Checks the built-in scheme texts against what the rest of the program expects: menu order and
 * models, the six header lines, the form of every data line for each model, agreement with the
 * catalogue's constant lines, and a sample of single cells. Each helper parses or inspects one
 * data line, so a test can state one rule per line.
 */
#include "builtin_schemes.h"

#include "catalogue.h"
#include "scheme_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

using ::testing::ElementsAre;

namespace {

// The opacity field of every data line except kOpacity000Entry, with its leading space.
constexpr std::string_view kMarker = " 100";

// Opacity has room for three digits and the terminator.
struct Numbers {
    int red = -1;
    int green = -1;
    int blue = -1;
    char opacity[4] = {};
};

// Reads "R G B OOO" with nothing before, between or after but single spaces.
bool ReadDataLine(const std::string& line, Numbers& numbers)
{
    // %n stores how many characters were consumed and does not add to the returned count, so four
    // matched fields return 4. Comparing end with the length rejects trailing text. For "0 0 171
    // 100", end is 11, the full length. For "1 2 3 1000", the three-digit limit stops opacity at
    // "100", so end is 9 of 10 and the line is rejected.
    int end = 0;
    const int fields = std::sscanf(line.c_str(), "%d %d %d %3[0-9]%n", &numbers.red, &numbers.green, &numbers.blue,
                                   numbers.opacity, &end);
    return fields == 4 && static_cast<std::size_t>(end) == line.size();
}

// The M55 form has three-digit numbers at fixed places, as in "064 064 064 100", with spaces at 3,
// 7 and 11 of 15 characters.
bool IsPadded(const std::string& line)
{
    return line.size() == 15 && line[3] == ' ' && line[7] == ' ' && line[11] == ' ';
}

// True when a number of two or more digits starts with 0, as "036". A lone "0" followed by a space
// passes.
bool HasLeadingZero(const std::string& line)
{
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] == '0' && (i == 0 || line[i - 1] == ' ') && line[i + 1] != ' ')
            return true;
    return false;
}

}  // namespace

TEST(BuiltinSchemesTest, EightSchemesInMenuOrder)
{
    std::vector<std::string_view> names, models;
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        names.push_back(scheme.name);
        models.push_back(scheme.model);
    }
    EXPECT_THAT(names, ElementsAre("tin", "lead", "copper", "classic", "bronze", "RODazaz", "RUvozO", "multifund"));
    EXPECT_THAT(models, ElementsAre("M55", "M55", "M55", "M55", "M55", "S55", "S55", "S55"));

    // Comparing addresses shows the lookup returns the stored element itself; a name in different
    // case throws.
    EXPECT_EQ(&FindBuiltinScheme("bronze"), &BuiltinSchemes()[4]);
    EXPECT_THROW(FindBuiltinScheme("Bronze"), std::out_of_range);
}

TEST(BuiltinSchemesTest, HeaderLines)
{
    const std::string crcs[] = {"2744047680", "156017051", "2561553131", "2287313253",
                                "2505721460", "156017051", "156017051",  "156017051"};
    for (std::size_t i = 0; i < BuiltinSchemes().size(); ++i) {
        const BuiltinScheme& scheme = BuiltinSchemes()[i];
        ASSERT_EQ(scheme.text.size(), 66u) << scheme.name;
        EXPECT_THAT(std::vector(scheme.text.begin(), scheme.text.begin() + kBuiltinFirstDataLine),
                    ElementsAre("ColourScheme " + std::string(scheme.name), "ID      5", "Version 1.1", "Length  960",
                                "CRC     " + crcs[i], "Data"));
    }
}

// What the reader of opened files relies on, and the number form of each model.
TEST(BuiltinSchemesTest, DataLinesMeetTheReaderRules)
{
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        SCOPED_TRACE(scheme.name);
        const SchemeText& text = scheme.text;
        const auto data = text.begin() + kBuiltinFirstDataLine;

        // At least one data line is black with opacity 100, in either the padded or the unpadded
        // form.
        EXPECT_TRUE(std::ranges::any_of(data, text.end(), [](const std::string& line) {
            return line == "000 000 000 100" || line == "0 0 0 100";
        }));
        // No header line may contain the marker, so only data lines can match it.
        EXPECT_TRUE(std::none_of(text.begin(), data, [](const std::string& line) {
            return line.find(kMarker) != std::string::npos;
        }));
        for (EntryIndex entry = 0; entry < kEntryCount; ++entry) {
            const std::string& line = data[entry];
            SCOPED_TRACE(line);
            Numbers numbers;
            ASSERT_TRUE(ReadDataLine(line, numbers)) << "entry " << entry;
            for (const int number : {numbers.red, numbers.green, numbers.blue}) {
                EXPECT_GE(number, 0);
                EXPECT_LE(number, 255);
            }
            EXPECT_EQ(std::string(numbers.opacity), entry == kOpacity000Entry ? "000" : "100");
            // The marker is missing from entry 44 alone, whose line ends in " 000".
            EXPECT_EQ(line.find(kMarker) == std::string::npos, entry == kOpacity000Entry);
            // M55 lines must be padded. S55 lines are checked without their four-character opacity
            // field, since "000" there would count as a leading zero.
            if (scheme.model == "M55")
                EXPECT_TRUE(IsPadded(line));
            else
                EXPECT_FALSE(HasLeadingZero(line.substr(0, line.size() - 4)));
        }
    }
}

// Each constant entry's fixed line is the line tin stores at that entry, so the catalogue and the
// tin column agree.
TEST(BuiltinSchemesTest, TinHoldsTheFixedLinesOfTheConstantEntries)
{
    const SchemeText& tin = FindBuiltinScheme("tin").text;
    for (const ConstantEntry& entry : ConstantEntries())
        EXPECT_EQ(tin[kBuiltinFirstDataLine + entry.index], entry.line) << entry.index;
}

struct CellCase {
    const char* scheme;
    EntryIndex entry;
    const char* line;
};

TEST(BuiltinSchemesTest, CellsSpotCheck)
{
    const CellCase cells[] = {
        {"tin", 0, "000 000 000 100"},       {"tin", 7, "064 064 064 100"},
        {"tin", 22, "096 096 096 100"},      {"tin", 57, "240 240 240 100"},
        {"lead", 16, "112 128 128 100"},     {"lead", 56, "000 096 096 100"},
        {"copper", 46, "000 192 192 100"},   {"copper", 12, "096 096 096 100"},
        {"classic", 51, "096 096 096 100"},  {"classic", 4, "048 048 048 100"},
        {"bronze", 42, "240 208 176 100"},   {"bronze", 44, "240 240 240 000"},
        {"bronze", 59, "000 000 000 100"},   {"RODazaz", 1, "255 255 85 100"},
        {"RODazaz", 57, "255 255 85 100"},   {"RODazaz", 17, "0 0 171 100"},
        {"RUvozO", 2, "0 0 0 100"},          {"RUvozO", 8, "36 0 0 100"},
        {"RUvozO", 44, "182 182 85 000"},    {"multifund", 37, "0 100 255 100"},
        {"multifund", 44, "109 109 255 000"}, {"multifund", 57, "255 255 255 100"},
        {"multifund", 59, "255 0 0 100"},
    };
    for (const CellCase& cell : cells)
        EXPECT_EQ(FindBuiltinScheme(cell.scheme).text[kBuiltinFirstDataLine + cell.entry], cell.line)
            << cell.scheme << " entry " << cell.entry;
}
