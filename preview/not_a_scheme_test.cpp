/*
 * Checks that OpenSchemeBytes, handed a text that holds no scheme, returns NotAScheme together
 * with the cause WhyNotAScheme finds. The cause names its first line as an editor counts it, empty
 * lines and lone CRs included. Most texts are a saved `bronze` scheme broken in one way: trailing
 * spaces or tabs, UTF-16 without its mark, or a changed black line. Other texts are written by
 * hand. A last test checks that ExplainNotAScheme puts the line and the count into the message.
 */
#include "not_a_scheme.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "open_scheme.h"
#include "scheme_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Kind = NotASchemeCause::Kind;
using namespace std::string_literals;

// What saving writes after `bronze` was applied: entry 0, on line 4, is its first black line.
std::string SavedBronze()
{
    // Applying the built-in text and capturing it again gives what a save writes; the name
    // "sunset" bears on none of the causes tested.
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    return JoinLines(CaptureScheme(model, "sunset"));
}

std::string Replaced(std::string bytes, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a replacement holding `from` is never
    // replaced again and the loop ends.
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

std::string ColourLines(int count)
{
    std::string lines;
    // Each line reads as a colour but none of them is a black entry line, so a text made of these
    // lines is always refused.
    for (int line = 0; line < count; ++line)
        lines += "1 2 3 100\r\n";
    return lines;
}

struct CauseCase {
    const char* name;
    // Each case builds its bytes only when its test runs.
    std::function<std::string()> bytes;
    NotASchemeCause cause;
};

class WhyNotASchemeTest : public testing::TestWithParam<CauseCase> {};

// Each text is refused, and the cause names the first line concerned as an editor counts it.
TEST_P(WhyNotASchemeTest, TellsTheLikelyCauseAndItsFirstLine)
{
    const std::string bytes = GetParam().bytes();
    PreviewModel model;
    SchemeText col;
    // Preset to a value that no case expects, so a call that leaves the cause untouched fails the
    // comparison.
    NotASchemeCause cause{Kind::NoDataLine, 999, 999};
    // The cause is filled in only for NotAScheme, so the check stops here if the text was opened.
    ASSERT_EQ(OpenSchemeBytes(model, col, bytes, &cause), OpenResult::NotAScheme);
    EXPECT_EQ(cause, GetParam().cause);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WhyNotASchemeTest,
    testing::Values(
        CauseCase{"EveryDataLineEndsInSpaces", [] { return Replaced(SavedBronze(), "00\r\n", "00  \r\n"); },
                  {Kind::TrailingSpaces, 4}},
        CauseCase{"BlackLinesEndInATab", [] { return Replaced(SavedBronze(), "000 000 000 100\r\n", "000 000 000 100\t\r\n"); },
                  {Kind::TrailingSpaces, 4}},
        CauseCase{"PlainBlackLineAfterEmptyLinesAndLoneCrs", [] { return "x\r\r\n\n0 0 0 100 \n"s; },
                  {Kind::TrailingSpaces, 4}},
        CauseCase{"Utf16WithoutItsMark",
                  [] { return Utf16File(Widened(SavedBronze()), ByteOrder::LittleEndian).substr(2); },
                  {Kind::ForeignEncoding, 1}},
        CauseCase{"NulOnTheFourthLine", [] { return "a\rb\r\nc\n\0d"s; }, {Kind::ForeignEncoding, 4}},
        CauseCase{"NulInUtf16WithItsMark", [] { return Utf16File(u"x\r\ny\r\n\0"s, ByteOrder::BigEndian); },
                  {Kind::ForeignEncoding, 3}},
        CauseCase{"Utf32", [] { return "\xFF\xFE\0\0C\0\0\0"s; }, {Kind::ForeignEncoding, 1}},
        CauseCase{"NoDataLine", [] { return "255 255 255 100\r\nnot a scheme\r\n"s; }, {Kind::NoDataLine, 1}},
        CauseCase{"NoDataLineAfterAHeader", [] { return "ColourScheme\r\nx\r\nDat\r\n" + ColourLines(60); },
                  {Kind::NoDataLine, 4}},
        CauseCase{"NoDataLineNorColour", [] { return "milk\r\nbread\r\n"s; }, {Kind::NoDataNorColour, 0}},
        CauseCase{"Empty", [] { return ""s; }, {Kind::NoDataNorColour, 0}},
        CauseCase{"CutAfterTwentyEntries", [] { return "ColourScheme\r\nx\r\n\r\nData\r\n" + ColourLines(20); },
                  {Kind::FewEntries, 4, 20}},
        CauseCase{"NoBlackEntry", [] { return Replaced(SavedBronze(), "000 000 000 100", "000 000 001 100"); },
                  {Kind::NoBlackEntry, 0}}),
    [](const auto& info) { return info.param.name; });

// The text the user reads names the line and the count where the cause has them.
TEST(ExplainNotASchemeTest, NamesTheLineAndTheCount)
{
    // FewEntries fills in both the line and the count.
    EXPECT_EQ(ExplainNotAScheme({Kind::FewEntries, 4, 20}),
              "После строки «Data» (строка 4) строк с цветами 20 из 60: файл, похоже, обрезан.");
    // Position 0 means the message begins with the sentence whose line number was filled in.
    EXPECT_EQ(ExplainNotAScheme({Kind::TrailingSpaces, 17}).find("Строка 17 кончается пробелами"), 0U);
    EXPECT_EQ(ExplainNotAScheme({Kind::ForeignEncoding, 3}).find("В строке 3 стоит нулевой байт"), 0U);
    EXPECT_NE(ExplainNotAScheme({Kind::NoDataLine, 5}).find("строка 5."), std::string::npos);
}

}  // namespace
