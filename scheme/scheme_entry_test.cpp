/*
 * Tests that colours become padded 15-character data lines and that the opacity field passes
 * through unchanged. It also checks that numbers wider than three digits are written whole and
 * that ComposeColor keeps each channel's low byte.
 */
#include "scheme_entry.h"

#include <gtest/gtest.h>

struct FormatCase {
    TColor colour;
    const char* line;
};

class FormatEntryLineTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatEntryLineTest, WritesThePaddedLine)
{
    const std::string line = FormatEntryLine(GetParam().colour);
    EXPECT_EQ(line, GetParam().line);
    EXPECT_EQ(line.size(), 15u);
}

// The last case sets the top byte, which the line ignores because only the three low bytes are
// read.
INSTANTIATE_TEST_SUITE_P(Colours, FormatEntryLineTest,
                         ::testing::Values(FormatCase{0, "000 000 000 100"},
                                           FormatCase{ComposeColor(255, 255, 255), "255 255 255 100"},
                                           FormatCase{ComposeColor(192, 96, 0), "192 096 000 100"},
                                           FormatCase{ComposeColor(32, 160, 192), "032 160 192 100"},
                                           FormatCase{ComposeColor(1, 10, 100), "001 010 100 100"},
                                           FormatCase{0xFF000000u | ComposeColor(7, 8, 9), "007 008 009 100"}));

TEST(FormatEntryTest, KeepsTheOpacityField)
{
    EXPECT_EQ(FormatEntry({240, 240, 240, "000"}), "240 240 240 000");
    EXPECT_EQ(FormatEntry(EntryOfColour(ComposeColor(64, 64, 64))), "064 064 064 100");
}

TEST(FormatEntryTest, NumbersOfMoreThanThreeDigitsAreWrittenWhole)
{
    // 999 still takes the three-digit path; 1000 and the int maximum go through std::to_chars at
    // full length.
    EXPECT_EQ(FormatEntry({999, 1000, 2147483647, "100"}), "999 1000 2147483647 100");
}

TEST(ComposeColorTest, KeepsTheLowEightBitsOfEachNumber)
{
    // 300 is 256 plus 44, so the mask keeps only 44.
    EXPECT_EQ(ComposeColor(300, 0, 0), ComposeColor(44, 0, 0));
    EXPECT_EQ(ComposeColor(256, 256, 256), 0u);
    // -1 converts to all ones, and the mask leaves 255 in the red byte.
    EXPECT_EQ(ComposeColor(-1, 0, 0), 255u);
    // 10 + 36 × 256 + 106 × 65536 = 10 + 9216 + 6946816 = 6956042.
    EXPECT_EQ(ComposeColor(10, 36, 106), 6956042u);

    const TColor colour = ComposeColor(10, 36, 106);
    EXPECT_EQ(RedOf(colour), 10);
    EXPECT_EQ(GreenOf(colour), 36);
    EXPECT_EQ(BlueOf(colour), 106);
}
