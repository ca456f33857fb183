/*
 * Tests reading an entry line into a colour and applying a scheme text to a preview model. Good
 * and bad lines run through parameterised suites that check ParseEntryLine and ReadsAsColour
 * agree. The scheme tests apply every builtin scheme and compare each target with its line's
 * colour read by sscanf. They then check that a scheme alone decides the captured groups, that
 * constant entry lines are skipped, and that any failure leaves the model untouched and reports
 * the first failing step of ApplyOrder.
 */
#include "apply_scheme.h"

#include "builtin_schemes.h"
#include "preview_test_support.h"
#include "scheme_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The colour of a data line, read independently of the code under test.
TColor ColourOfLine(const std::string& line)
{
    // sscanf is a second reader, so each target is checked against the text itself rather than
    // against ParseEntryLine; the EXPECT_EQ flags any line it cannot read three numbers from.
    int red = 0, green = 0, blue = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %d", &red, &green, &blue), 3) << line;
    return ComposeColor(red, green, blue);
}

}  // namespace

struct GoodLine {
    const char* line;
    TColor colour;
};

class ParseEntryLineGoodTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ParseEntryLineGoodTest, GivesTheColour)
{
    EXPECT_EQ(ParseEntryLine(GetParam().line), GetParam().colour);
    // Every good line must also pass ReadsAsColour, so the two functions cannot drift apart.
    EXPECT_TRUE(ReadsAsColour(GetParam().line));
}

// Fields are decimal even with leading zeros and keep their value modulo 256: "300 -1 256" is
// expected as 44, 255, 0, "999" as 999 - 3·256 = 231, and "0640" as 640 - 2·256 = 128. Only the
// three fields before the third space count; whatever follows that space, including nothing, is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseEntryLineGoodTest,
    ::testing::Values(GoodLine{"064 064 064 100", ComposeColor(64, 64, 64)},
                      GoodLine{"64 64 64 100", ComposeColor(64, 64, 64)},
                      GoodLine{"300 -1 256 100", ComposeColor(44, 255, 0)},
                      GoodLine{"12 34 56 100", ComposeColor(12, 34, 56)},
                      GoodLine{"012 034 056 100", ComposeColor(12, 34, 56)},
                      GoodLine{"12 34 56 ", ComposeColor(12, 34, 56)},
                      GoodLine{"12 34 56 100 and more words", ComposeColor(12, 34, 56)},
                      GoodLine{"12 34 56  x\ty", ComposeColor(12, 34, 56)},
                      GoodLine{"+12 -0 000000000000000000056 000", ComposeColor(12, 0, 56)},
                      GoodLine{"2147483647 -2147483648 0 100", ComposeColor(255, 0, 0)},
                      GoodLine{"240 240 240 000", ComposeColor(240, 240, 240)},
                      GoodLine{"999 0064 1 100", ComposeColor(231, 64, 1)},
                      GoodLine{"1 2 3456 100", ComposeColor(1, 2, 128)},
                      GoodLine{"999 255 000 ", ComposeColor(231, 255, 0)},
                      GoodLine{"0640 064 064 100", ComposeColor(128, 64, 64)},
                      GoodLine{"064 064 0640 100", ComposeColor(64, 64, 128)}));

struct BadLine {
    const char* name;
    const char* line;
    const char* field;  // the text the error names
};

class ParseEntryLineBadTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ParseEntryLineBadTest, NamesTheFirstFieldThatFails)
{
    // The message quotes the field exactly as it was cut out, so a field left empty by two meeting
    // spaces or a missing separator shows as ''.
    EXPECT_EQ(CommandErrorMessage([] { ParseEntryLine(GetParam().line); }),
              "'" + std::string(GetParam().field) + "' is not a valid integer value");
    EXPECT_FALSE(ReadsAsColour(GetParam().line));
}

// A field ends only at a space, so a field with no space after it reads as empty: a line with no
// fourth field, or with tabs or commas for separators, fails on an empty field. Red is tried
// before green and green before blue, and each value must fit a 32-bit signed int, so 2147483648
// and -2147483649 fail.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseEntryLineBadTest,
    ::testing::Values(BadLine{"Empty", "", ""},
                      BadLine{"NoFourthFieldLeavesBlueEmpty", "12 34 56", ""},
                      BadLine{"TwoSpacesLeaveGreenEmpty", "12  34 56 100", ""},
                      BadLine{"LeadingSpaceLeavesRedEmpty", " 12 34 56 100", ""},
                      BadLine{"CommasLeaveRedEmpty", "12,34,56,100", ""},
                      BadLine{"TabsLeaveRedEmpty", "12\t34\t56\t100", ""},
                      BadLine{"Letters", "abc 34 56 100", "abc"},
                      BadLine{"RedBeforeGreen", "1x 2y 3z 100", "1x"},
                      BadLine{"GreenBeforeBlue", "12 ab cd 100", "ab"},
                      BadLine{"Blue", "12 34 5.6 100", "5.6"},
                      BadLine{"SignAlone", "+ 34 56 100", "+"},
                      BadLine{"TwoSigns", "+-1 34 56 100", "+-1"},
                      BadLine{"SignAfterDigits", "1- 34 56 100", "1-"},
                      BadLine{"HexWithDollar", "$1F 34 56 100", "$1F"},
                      BadLine{"HexWithPrefix", "0x1F 34 56 100", "0x1F"},
                      BadLine{"AboveInt32", "2147483648 34 56 100", "2147483648"},
                      BadLine{"BelowInt32", "12 -2147483649 56 100", "-2147483649"},
                      BadLine{"FarAboveInt32", "12 34 99999999999999999999 100", "99999999999999999999"},
                      BadLine{"TabInsideField", "12\t 34 56 100", "12\t"},
                      BadLine{"PaddedWithoutFourthField", "064 064 064", ""},
                      BadLine{"PaddedGreen", "064 0a4 064 100", "0a4"},
                      BadLine{"PaddedBlue", "064 064 06x 100", "06x"}),
    [](const auto& info) { return info.param.name; });

class ApplySchemeTest : public ::testing::Test {
protected:
    // Builtin scheme texts hold their data from kBuiltinFirstDataLine on, the offset every test
    // here passes.
    static const SchemeText& Scheme(std::string_view name) { return FindBuiltinScheme(name).text; }

    PreviewModel model;
};

TEST_F(ApplySchemeTest, EveryTargetTakesItsEntryAndNothingElseChanges)
{
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        SCOPED_TRACE(scheme.name);
        // Keeping the earlier state lets ChangedRoles list every role the application touched,
        // whether or not it is a target.
        const PreviewModel before = model;
        ApplyScheme(model, scheme.text, kBuiltinFirstDataLine);

        // Each target of a captured entry must show the colour of line kBuiltinFirstDataLine plus
        // that entry's index.
        for (const CapturedEntry& entry : CapturedEntries())
            for (const ElementRole& target : entry.targets)
                EXPECT_EQ(model.GetRoleColour(target.element, target.role),
                          ColourOfLine(scheme.text[kBuiltinFirstDataLine + entry.index]))
                    << target.element << " " << RoleName(target.role);

        // Labels that follow their screen show the screen's background, which is a group role.
        for (const auto& [name, role] : ChangedRoles(before, model)) {
            // A role outside every group may change only when it is the Color of a label whose
            // followsScreen flag is set.
            const bool followsScreen = role == ColourRole::Color && model.Find(name)->followsScreen;
            EXPECT_TRUE(GroupOfRole({name, role}) || followsScreen) << name << " " << RoleName(role);
        }
    }
}

TEST_F(ApplySchemeTest, ExamplesOfTheBuiltinSchemes)
{
    // Fixed values from three builtin schemes pin down the mapping from lines to roles, which the
    // loop above checks only through the same catalogue.
    ApplyScheme(model, Scheme("bronze"), kBuiltinFirstDataLine);
    for (const char* icon : {"Label22", "Label23", "Label38", "Label39", "Label56", "Label57"})
        EXPECT_EQ(model.GetRoleColour(icon, ColourRole::Color), ComposeColor(240, 208, 176)) << icon;
    EXPECT_EQ(model.GetRoleColour("sec", ColourRole::FontColor), 0u);

    ApplyScheme(model, Scheme("tin"), kBuiltinFirstDataLine);
    for (const char* caption : {"operator", "data", "vremya"})
        EXPECT_EQ(model.GetRoleColour(caption, ColourRole::FontColor), ComposeColor(96, 96, 96)) << caption;

    // multifund and RODazaz give FlatProgressBar12 different colours, so applying one after the
    // other shows that the bar is overwritten.
    ApplyScheme(model, Scheme("multifund"), kBuiltinFirstDataLine);
    EXPECT_EQ(model.GetRoleColour("FlatProgressBar12", ColourRole::Color), ComposeColor(255, 255, 255));
    ApplyScheme(model, Scheme("RODazaz"), kBuiltinFirstDataLine);
    EXPECT_EQ(model.GetRoleColour("FlatProgressBar12", ColourRole::Color), ComposeColor(255, 255, 85));
}

TEST_F(ApplySchemeTest, ABuiltinSchemeGivesTheSamePreviewWhateverCameBefore)
{
    ApplyScheme(model, Scheme("bronze"), kBuiltinFirstDataLine);
    const PreviewModel bronze = model;

    ApplyScheme(model, Scheme("RODazaz"), kBuiltinFirstDataLine);
    // Both the scheme in between and the hand-set group colour must be wiped out, and a second
    // bronze must change nothing, so no captured group keeps a value from before.
    model.SetGroupColour(ColourGroup::CursorFrame, ComposeColor(1, 2, 3));
    ApplyScheme(model, Scheme("bronze"), kBuiltinFirstDataLine);
    ApplyScheme(model, Scheme("bronze"), kBuiltinFirstDataLine);
    EXPECT_THAT(ChangedRoles(bronze, model), ::testing::IsEmpty());
}

TEST_F(ApplySchemeTest, LinesOfConstantEntriesAreNeverRead)
{
    ApplyScheme(model, Scheme("bronze"), kBuiltinFirstDataLine);
    const PreviewModel bronze = model;
    // Applying tin first means that reaching bronze again shows the spoiled text really was
    // applied.
    ApplyScheme(model, Scheme("tin"), kBuiltinFirstDataLine);

    // Every constant entry line is replaced by text that ParseEntryLine would reject; the preview
    // still comes out exactly bronze, with no error thrown.
    SchemeText text = Scheme("bronze");
    for (const ConstantEntry& entry : ConstantEntries())
        text[kBuiltinFirstDataLine + entry.index] = "not a data line";
    ApplyScheme(model, text, kBuiltinFirstDataLine);
    EXPECT_THAT(ChangedRoles(bronze, model), ::testing::IsEmpty());
}

struct FailingText {
    const char* name;
    std::function<void(SchemeText&)> spoil;
    // The offset given to ApplyScheme, which may differ from kBuiltinFirstDataLine, where SetEntry
    // writes.
    int firstDataLine;
    const char* message;  // of the first step in ApplyOrder that fails
};

class ApplySchemeFailureTest : public ::testing::TestWithParam<FailingText> {};

TEST_P(ApplySchemeFailureTest, KeepsEveryColourAndReportsTheFirstFailingStep)
{
    PreviewModel model;
    // The model starts from tin and the text is a spoiled bronze, so any partial application would
    // show up as changed roles.
    ApplyScheme(model, FindBuiltinScheme("tin").text, kBuiltinFirstDataLine);
    const PreviewModel before = model;

    SchemeText text = FindBuiltinScheme("bronze").text;
    GetParam().spoil(text);
    // A copy of the input shows that ApplyScheme leaves the text as it was.
    const SchemeText given = text;

    EXPECT_EQ(CommandErrorMessage([&] { ApplyScheme(model, text, GetParam().firstDataLine); }), GetParam().message);
    EXPECT_THAT(ChangedRoles(before, model), ::testing::IsEmpty());
    EXPECT_EQ(text, given);
}

// Writes at kBuiltinFirstDataLine plus the entry, whatever firstDataLine a case then passes to
// ApplyScheme.
void SetEntry(SchemeText& text, EntryIndex entry, const char* line) { text[kBuiltinFirstDataLine + entry] = line; }

// An out-of-range index is reported as firstDataLine plus the entry being read: an empty text
// fails at 6 + 42 = 48, a one-line text with offset -1 at 41, and offset -43 at -1, each time on
// entry 42, the first one read.
INSTANTIATE_TEST_SUITE_P(
    Texts, ApplySchemeFailureTest,
    ::testing::Values(
        FailingText{"LettersAtStep14", [](SchemeText& t) { SetEntry(t, 22, "abc 0 0 100"); }, 6,
                    "'abc' is not a valid integer value"},
        FailingText{"LastStep", [](SchemeText& t) { SetEntry(t, 57, "1 2 3"); }, 6, "'' is not a valid integer value"},
        FailingText{"FirstStep", [](SchemeText& t) { SetEntry(t, 42, "1,2,3,100"); }, 6,
                    "'' is not a valid integer value"},
        FailingText{"EarlierStepWinsOverLowerEntry",
                    [](SchemeText& t) {
                        // Entries 0 and 22 both fail and the expected message names entry 22, so
                        // entry 22 comes before entry 0 in ApplyOrder.
                        SetEntry(t, 0, "first 0 0 100");
                        SetEntry(t, 22, "second 0 0 100");
                    },
                    6, "'second' is not a valid integer value"},
        FailingText{"TextEndsBeforeEntry57", [](SchemeText& t) { t.resize(63); }, 6, "List index out of bounds (63)"},
        FailingText{"BadLineBeforeTheEnd",
                    [](SchemeText& t) {
                        // Cut to 63 lines, the text puts entry 57, at 6 + 57 = 63, out of range,
                        // yet entry 22's bad line is met first and its error is the one reported.
                        t.resize(63);
                        SetEntry(t, 22, "x 0 0 100");
                    },
                    6, "'x' is not a valid integer value"},
        FailingText{"IndexBelowZero", [](SchemeText&) {}, -43, "List index out of bounds (-1)"},
        FailingText{"OneLineText", [](SchemeText& t) { t = {"0 0 0 100"}; }, -1, "List index out of bounds (41)"},
        FailingText{"EmptyText", [](SchemeText& t) { t.clear(); }, 6, "List index out of bounds (48)"}),
    [](const auto& info) { return info.param.name; });
