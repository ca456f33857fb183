/*
 * Tests SplitLines on every line-end form, NUL cut-offs, empty lines and raw bytes. It also checks
 * that JoinLines ends each line with CR LF and round-trips through SplitLines.
 */
#include "scheme_text.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

// The name becomes the test's suffix through the lambda closing the instantiation, so it must be a
// valid identifier.
struct SplitCase {
    const char* name;
    std::string bytes;
    SchemeText lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, ReadsTheLines)
{
    EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines);
}

// Cases holding a NUL use the s suffix, since a plain literal would build a string ending at the
// NUL.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitLinesTest,
    ::testing::Values(
        SplitCase{"CrLf", "Data\r\n064 064 064 100\r\n", {"Data", "064 064 064 100"}},
        SplitCase{"Lf", "Data\n064 064 064 100\n", {"Data", "064 064 064 100"}},
        SplitCase{"Cr", "Data\r064 064 064 100\r", {"Data", "064 064 064 100"}},
        SplitCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        SplitCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
        SplitCase{"EmptyLinesKept", "a\r\n\r\n\nb\r\r\n", {"a", "", "", "b", ""}},
        SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        SplitCase{"LoneCrBeforeAnLf", "a\rb\nc", {"a", "b", "c"}},
        SplitCase{"LoneCrsAfterTheLastLf", "a\nb\rc\r", {"a", "b", "c"}},
        SplitCase{"OnlyLineEnds", "\n\r\r\n\n", {"", "", "", ""}},
        SplitCase{"OnlyALineEnd", "\r\n", {""}},
        SplitCase{"Empty", "", {}},
        SplitCase{"NulEndsTheText", "a\r\nb\0c\r\nd\r\n"s, {"a", "b"}},
        SplitCase{"NulAfterLineEnd", "a\r\n\0b"s, {"a"}},
        SplitCase{"NulFirst", "\0a\r\n"s, {}},
        SplitCase{"CrLfSplitByNul", "a\r\0\nb"s, {"a"}},
        SplitCase{"BytesKeptAsTheyAre", "\xC0\xE1\x80\x7F  \t\r\n", {"\xC0\xE1\x80\x7F  \t"}}),
    [](const auto& info) { return info.param.name; });

// A view of nothing, as the editor may hand over for an empty file, holds no address at all.
TEST(SplitLinesOfNothingTest, GivesNoLine)
{
    // A default view has size zero, so the loop never runs and no line is produced.
    EXPECT_EQ(SplitLines(std::string_view()), SchemeText{});
}

TEST(JoinLinesTest, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(JoinLines({"ColourScheme", " my name ", "Data", ""}), "ColourScheme\r\n my name \r\nData\r\n\r\n");
    EXPECT_EQ(JoinLines({}), "");
}

TEST(JoinLinesTest, SplittingTheWrittenBytesGivesTheLinesBack)
{
    // {""} joins to a lone CR LF, which splits back to one empty line. {"", "a", "", ""} gives
    // "\r\na\r\n\r\n\r\n" and returns the same four lines.
    const SchemeText texts[] = {{}, {"a"}, {""}, {"", "a", "", ""}, {" ", "  "}};
    for (const SchemeText& text : texts)
        EXPECT_EQ(SplitLines(JoinLines(text)), text);
}
