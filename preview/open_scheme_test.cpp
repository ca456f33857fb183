/*
 * Tests how scheme files and byte strings are opened. FirstDataLine must locate the data in
 * built-in, saved and altered texts. Each file must be applied, refused as no scheme or stopped by
 * the reader's own error, and OpenSchemeBytes must agree with OpenSchemeFile on every input. Lines
 * after the data must move no entry, and unopenable, special or oversized files must change
 * nothing. Most inputs come from the built-in `bronze` scheme, applied to a model and captured
 * back as a saved text, so a change to applying or capturing shows up across these tests.
 */
#include "open_scheme.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "preview_test_support.h"
#include "scheme_test_support.h"
#include "utf16_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <tuple>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

namespace {

// Returned by reference; the helpers below take their own copies before altering it.
const SchemeText& Bronze() { return FindBuiltinScheme("bronze").text; }

// What saving writes after `bronze` was applied.
SchemeText SavedBronze(std::string_view name)
{
    // Applying and capturing give the saved form; the name only alters the header, so a name can
    // carry the marker, "Data" or bytes of padding.
    PreviewModel model;
    ApplyScheme(model, Bronze(), kBuiltinFirstDataLine);
    return CaptureScheme(model, name);
}

SchemeText WithoutEmptyLines(SchemeText text)
{
    // OpenSchemeFile drops empty lines once it accepts a text; this mirrors that when comparing
    // `col` and when feeding FirstDataLine.
    std::erase(text, "");
    return text;
}

SchemeText Appended(SchemeText text, const std::string& line)
{
    text.push_back(line);
    return text;
}

// Every occurrence of `from` in the bytes becomes `to`.
std::string Replaced(std::string bytes, std::string_view from, std::string_view to)
{
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

SchemeText WithEmptyLinesEverywhere(const SchemeText& text)
{
    // The result starts with an empty line. After index i, three empty lines follow when i % 7 ==
    // 2 and one follows when i % 5 == 0: index 0 gets one, 2 gets three, 5 gets one and 9 gets
    // three. Two empty lines end the text, so empty lines stand at the start, among the header,
    // among the data and at the end.
    SchemeText spread{""};
    for (std::size_t i = 0; i < text.size(); ++i) {
        spread.push_back(text[i]);
        if (i % 7 == 2)
            spread.insert(spread.end(), {"", "", ""});
        else if (i % 5 == 0)
            spread.emplace_back();
    }
    spread.insert(spread.end(), {"", ""});
    return spread;
}

// The text without the lines of some entries, whose data begin at `firstDataLine`.
SchemeText WithoutEntries(SchemeText text, std::initializer_list<int> entries, int firstDataLine = 3)
{
    // Erasing from the highest entry down keeps the lower positions valid, so `entries` must be
    // given in ascending order. With {58, 59} and a first data line of 6, index 65 goes first,
    // then index 64. The default 3 is the index at which the data of a saved text begin.
    for (auto entry = std::rbegin(entries); entry != std::rend(entries); ++entry)
        text.erase(text.begin() + firstDataLine + *entry);
    return text;
}

// "applied", "not a scheme" or the error's message.
std::string OpenOutcome(const std::function<OpenResult()>& open)
{
    // CommandErrorMessage runs the open and returns "no error" when nothing is thrown; a thrown
    // error's message replaces the outcome.
    std::string outcome;
    const std::string error =
        CommandErrorMessage([&] { outcome = open() == OpenResult::Applied ? "applied" : "not a scheme"; });
    return error == "no error" ? outcome : error;
}

bool SameColours(const PreviewModel& one, const PreviewModel& other)
{
    // Only the colours are compared, element by element in the order of Elements(); equal also
    // requires both models to have the same number of elements.
    return std::ranges::equal(one.Elements(), other.Elements(), {}, &PreviewElement::colours,
                              &PreviewElement::colours);
}

}  // namespace

struct LocateCase {
    const char* name;
    std::function<SchemeText()> text;  // as OpenSchemeFile hands it on: no empty lines
    int firstDataLine;
};

class FirstDataLineTest : public ::testing::TestWithParam<LocateCase> {};

TEST_P(FirstDataLineTest, CountsTheLinesWithoutTheMarker)
{
    // FirstDataLine takes the lines up to the last colour line, minus those with " 100", minus
    // one. A lone "0 0 0 100" thus gives 1 - 1 - 1 = -1, and an empty text gives -1 as well.
    EXPECT_EQ(FirstDataLine(GetParam().text()), GetParam().firstDataLine);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FirstDataLineTest,
    ::testing::Values(
        LocateCase{"Builtin", [] { return Bronze(); }, 6},
        LocateCase{"Saved", [] { return WithoutEmptyLines(SavedBronze("sunset")); }, 3},
        LocateCase{"SavedWithTheMarkerInTheName", [] { return WithoutEmptyLines(SavedBronze("size 100")); }, 3},
        LocateCase{"SavedUnderTheNameData", [] { return WithoutEmptyLines(SavedBronze("Data")); }, 3},
        LocateCase{"MarkerInAHeaderValue",
                   [] {
                       SchemeText text = Bronze();
                       // A header line above "Data" may hold " 100"; the marker is looked for only
                       // below "Data", so the result stays 6.
                       text[4] = "CRC     7 100";
                       return text;
                   },
                   6},
        LocateCase{"NoDataLineCountsEveryLine",
                   [] {
                       SchemeText text = Bronze();
                       // Without a "Data" line, the marker is counted from the first line; the
                       // result stays 6 because no line above the data holds " 100".
                       text[5] = "Date";
                       return text;
                   },
                   6},
        LocateCase{"OneMoreLineAfterTheData", [] { return Appended(Bronze(), "end"); }, 6},
        LocateCase{"ALineOfWordsAmongTheDataStillCounts",
                   [] {
                       SchemeText text = Bronze();
                       // "note" lies inside the data and has no marker, so it counts as one more
                       // header line: 7.
                       text.insert(text.end() - 1, "note");
                       return text;
                   },
                   7},
        LocateCase{"Entry44WithTheMarkerAndALineAfterTheData",
                   [] {
                       SchemeText text = Bronze();
                       // Giving entry 44 the marker lowers the result from 6 to 5; each data line
                       // without " 100" counts as one more header line, while the appended "end"
                       // counts nothing.
                       text[kBuiltinFirstDataLine + 44] = "0 0 0 100";
                       return Appended(text, "end");
                   },
                   5},
        LocateCase{"Entry44With100AfterASpace",
                   [] {
                       SchemeText text = Bronze();
                       // " 100" is found anywhere in the line, so this line counts as a marker
                       // line even though its last value is not 100.
                       text[kBuiltinFirstDataLine + 44] = "240 100 240 000";
                       return text;
                   },
                   5},
        LocateCase{"LoneBlackLine", [] { return SchemeText{"0 0 0 100"}; }, -1},
        LocateCase{"Nothing", [] { return SchemeText{}; }, -1}),
    [](const auto& info) { return info.param.name; });

// Which preview a case expects afterwards: as it was before the open, or equal to `bronze`
// applied.
enum class Preview { Unchanged, Bronze };

struct OpenCase {
    const char* name;
    std::function<std::string()> bytes;
    std::string outcome;  // "applied", "not a scheme" or the error message
    Preview preview;
};

class OpenSchemeFileTest : public ::testing::TestWithParam<OpenCase> {
protected:
    void SetUp() override
    {
        ApplyScheme(bronze, Bronze(), kBuiltinFirstDataLine);
        // The model starts from another built-in scheme, so an applied `bronze` shows as a change
        // and a refused file shows none.
        ApplyScheme(model, FindBuiltinScheme("RUvozO").text, kBuiltinFirstDataLine);
    }

    std::string Open(const std::string& path)
    {
        return OpenOutcome([&] { return OpenSchemeFile(model, col, path); });
    }

    PreviewModel bronze;
    PreviewModel model;
    // The one line in `col` shows whether an open replaced it.
    SchemeText col{"the last file"};
    TestFolder folder;
};

TEST_P(OpenSchemeFileTest, AppliesOrLeavesThePreview)
{
    // Copied before the open, so a refused or failed open can be checked against it.
    const PreviewModel before = model;
    const std::string bytes = GetParam().bytes();
    const std::string path = folder.Write("scheme.col", bytes);

    const std::string outcome = Open(path);
    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_THAT(ChangedRoles(GetParam().preview == Preview::Bronze ? bronze : before, model), IsEmpty());

    // A UTF-16 file with its mark is converted first, as OpenSchemeBytes does it.
    const SchemeText lines = SplitLines(Utf16AsWindows1251(bytes).value_or(bytes));
    // A refused text keeps every line, empty ones included. Applied texts, and texts stopped by a
    // reading error, lose their empty lines, because the lines are dropped before reading.
    EXPECT_EQ(col, outcome == "not a scheme" ? lines : WithoutEmptyLines(lines));
}

// Handed over without a file, the bytes open as their file does.
TEST_P(OpenSchemeFileTest, TheBytesOpenAsTheirFile)
{
    // Copies of the fixture's starting state, so both paths start alike.
    PreviewModel fromBytes = model;
    SchemeText bytesCol = col;
    const std::string bytes = GetParam().bytes();

    const std::string outcome = Open(folder.Write("scheme.col", bytes));
    // The same outcome, the same lines in `col` and the same colours, whether the bytes come from
    // a file or are handed over.
    EXPECT_EQ(OpenOutcome([&] { return OpenSchemeBytes(fromBytes, bytesCol, bytes); }), outcome);
    EXPECT_EQ(bytesCol, col);
    EXPECT_TRUE(SameColours(fromBytes, model));
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenSchemeFileTest,
    ::testing::Values(
        OpenCase{"Saved", [] { return JoinLines(SavedBronze("sunset")); }, "applied", Preview::Bronze},
        OpenCase{"Builtin", [] { return JoinLines(Bronze()); }, "applied", Preview::Bronze},
        OpenCase{"LfEnds", [] { return Replaced(JoinLines(Bronze()), "\r\n", "\n"); }, "applied", Preview::Bronze},
        OpenCase{"CrEnds", [] { return Replaced(JoinLines(SavedBronze("a")), "\r\n", "\r"); }, "applied",
                 Preview::Bronze},
        OpenCase{"EmptyLinesInBuiltin", [] { return JoinLines(WithEmptyLinesEverywhere(Bronze())); }, "applied",
                 Preview::Bronze},
        OpenCase{"EmptyLinesInSaved", [] { return JoinLines(WithEmptyLinesEverywhere(SavedBronze("b"))); },
                 "applied", Preview::Bronze},
        OpenCase{"NulEndsTheText", [] { return JoinLines(Bronze()) + std::string("\0rest\r\n", 7); }, "applied",
                 Preview::Bronze},
        OpenCase{"LongerThanTheFirstRead", [] { return JoinLines(SavedBronze(std::string(10000, 'n'))); }, "applied",
                 Preview::Bronze},
        OpenCase{"MarkerInTheName", [] { return JoinLines(SavedBronze("size 100")); }, "applied", Preview::Bronze},
        OpenCase{"BlackLineOnlyInTheHeader",
                 [] { return Replaced(JoinLines(SavedBronze("0 0 0 100")), "000 000 000 100", "000 000 000 100 "); },
                 "applied", Preview::Bronze},
        OpenCase{"Utf16LittleEndian",
                 [] { return Utf16File(Widened(JoinLines(SavedBronze("NAME"))), ByteOrder::LittleEndian); },
                 "applied", Preview::Bronze},
        OpenCase{"Utf16BigEndianWithLfEndsAndACyrillicName",
                 [] {
                     const std::u16string text = Widened(Replaced(JoinLines(Bronze()), "\r\n", "\n"));
                     // Everything from the first line end on is kept, so only the first line is
                     // replaced, by a header that carries a Cyrillic name.
                     return Utf16File(u"ColourScheme Закат" + text.substr(text.find(u'\n')), ByteOrder::BigEndian);
                 },
                 "applied", Preview::Bronze},
        OpenCase{"Utf16WithoutItsMark",
                 [] { return Utf16File(Widened(JoinLines(SavedBronze("a"))), ByteOrder::LittleEndian).substr(2); },
                 "not a scheme", Preview::Unchanged},
        OpenCase{"Empty", [] { return std::string(); }, "not a scheme", Preview::Unchanged},
        OpenCase{"BlackLinesWithTrailingSpace",
                 [] { return Replaced(JoinLines(SavedBronze("c")), "000 000 000 100", "000 000 000 100 "); },
                 "not a scheme", Preview::Unchanged},
        OpenCase{"BlackLinesPartlyPadded", [] { return Replaced(JoinLines(Bronze()), "000 000 000 100", "00 0 0 100"); },
                 "not a scheme", Preview::Unchanged},
        // Read as they stand, their colours would come from the neighbouring lines.
        OpenCase{"OneColourLineMissing", [] { return JoinLines(WithoutEntries(SavedBronze("d"), {30})); }, "not a scheme",
                 Preview::Unchanged},
        OpenCase{"TheLastTwoColourLinesMissing", [] { return JoinLines(WithoutEntries(Bronze(), {58, 59}, 6)); },
                 "not a scheme", Preview::Unchanged},
        OpenCase{"LoneBlackLine", [] { return std::string("0 0 0 100\r\n"); }, "List index out of bounds (41)",
                 Preview::Unchanged},
        OpenCase{"BadLine", [] { return Replaced(JoinLines(Bronze()), "144 112 080 100", "1 2 three 100"); },
                 "'three' is not a valid integer value", Preview::Unchanged}),
    [](const auto& info) { return info.param.name; });

// A text cut short says how many colour lines it holds, after which line.
TEST(OpenSchemeBytesTest, ATextWithTooFewColourLinesIsRefusedWithTheirCount)
{
    PreviewModel model;
    SchemeText col;
    NotASchemeCause cause;
    const std::string saved = JoinLines(WithoutEntries(SavedBronze("e"), {0, 10}));
    EXPECT_EQ(OpenSchemeBytes(model, col, "\r\n" + saved, &cause), OpenResult::NotAScheme);
    EXPECT_EQ(cause, (NotASchemeCause{NotASchemeCause::Kind::FewEntries, 4, 58}));
    // The six bytes of "Data\r\n" are skipped as well, so no "Data" line is left and the first
    // line is a colour line.
    const std::string headless = saved.substr(saved.find("Data\r\n") + 6);
    EXPECT_EQ(OpenSchemeBytes(model, col, headless, &cause), OpenResult::NotAScheme);
    EXPECT_EQ(cause, (NotASchemeCause{NotASchemeCause::Kind::FewColourLines, 1, 58}));
}

// Every built-in scheme, and every one saved, opens where it always did.
TEST(FirstDataLineTest, BuiltinAndSavedSchemesBeginWhereTheyAlwaysDid)
{
    for (const BuiltinScheme& scheme : BuiltinSchemes()) {
        EXPECT_EQ(FirstDataLine(scheme.text), kBuiltinFirstDataLine) << scheme.name;
        PreviewModel model;
        ApplyScheme(model, scheme.text, kBuiltinFirstDataLine);
        // Once its empty lines are dropped, every saved scheme has its data at index 3, whatever
        // its name.
        EXPECT_EQ(FirstDataLine(WithoutEmptyLines(CaptureScheme(model, scheme.name))), 3) << scheme.name;
    }
}

struct TrailingCase {
    const char* name;
    SchemeText lines;  // after the last data line
};

enum class Header { Builtin, Saved };

class TrailingLinesTest : public ::testing::TestWithParam<std::tuple<Header, TrailingCase>> {
protected:
    static SchemeText Scheme()
    {
        // A copy: the built-in text as it stands, or the saved text without its empty lines.
        return std::get<Header>(GetParam()) == Header::Builtin ? Bronze() : WithoutEmptyLines(SavedBronze("sunset"));
    }
    static SchemeText WithTrailingLines()
    {
        SchemeText text = Scheme();
        const SchemeText& trailing = std::get<TrailingCase>(GetParam()).lines;
        text.insert(text.end(), trailing.begin(), trailing.end());
        return text;
    }
};

// Lines after the data that cannot be a colour line are no data; lines that can be one stand
// beyond the 60 and were never read.
TEST_P(TrailingLinesTest, MoveNoEntry)
{
    // Lines that cannot be colours leave the data's end where it was. One more colour line moves
    // the end down by one and adds one marker line, so the result stays the same.
    EXPECT_EQ(FirstDataLine(WithTrailingLines()), FirstDataLine(Scheme()));

    TestFolder folder;
    const std::string path = folder.Write("trailing.col", JoinLines(WithTrailingLines()));
    PreviewModel bronze;
    ApplyScheme(bronze, Bronze(), kBuiltinFirstDataLine);
    PreviewModel model;
    SchemeText col;
    // The check on the result sits inside the lambda, so a thrown error is caught and compared as
    // a message.
    EXPECT_EQ(CommandErrorMessage([&] { EXPECT_EQ(OpenSchemeFile(model, col, path), OpenResult::Applied); }),
              "no error");
    EXPECT_THAT(ChangedRoles(bronze, model), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TrailingLinesTest,
    ::testing::Combine(
        ::testing::Values(Header::Builtin, Header::Saved),
        ::testing::Values(TrailingCase{"Word", {"end"}}, TrailingCase{"ThreeSpaces", {"   "}},
                          TrailingCase{"TwoWords", {"end", "end"}}, TrailingCase{"Data", {"Data"}},
                          TrailingCase{"NextHeader", {"ColourScheme", "next", "Data"}},
                          TrailingCase{"WordsWithTheMarker", {"x 100", "end"}},
                          TrailingCase{"ThreeNumbersWithoutOpacity", {"12 34 56"}},
                          TrailingCase{"TheMarkerAlone", {" 100"}},
                          TrailingCase{"OneMoreColourLine", {"1 2 3 100"}},
                          TrailingCase{"OneMoreColourLineThenAWord", {"1 2 3 100", "end"}})),
    [](const auto& info) {
        return std::string(std::get<Header>(info.param) == Header::Builtin ? "Builtin" : "Saved") +
               std::get<TrailingCase>(info.param).name;
    });

// The reader's fuzzer hands its inputs, of up to 8 KB, to OpenSchemeBytes without a file. Reading
// hands on a file's bytes whatever they are; only their number could lead it another way. So a
// file opens as its bytes do at every length up to 8 KB: a file that grows byte by byte to a saved
// scheme padded in its name to that length. Most lengths end in the name; the last thousand fail
// or apply.
TEST(OpenSchemeBytesTest, AFileOfEveryLengthOpensAsItsBytes)
{
    constexpr std::size_t kLongest = 8192;
    // The name is padded with 'n' until the saved text is exactly 8192 bytes long.
    const std::string text = JoinLines(SavedBronze(std::string(kLongest - JoinLines(SavedBronze("")).size(), 'n')));
    ASSERT_EQ(text.size(), kLongest);
    TestFolder folder;
    const std::string path = folder.Write("cut.col", "");
    // The file starts empty and grows by one byte per step. Each byte is flushed so that the next
    // open reads it.
    std::ofstream growing(path, std::ios::binary | std::ios::app);
    PreviewModel fromFile;
    PreviewModel fromBytes;
    std::set<std::string> outcomes;
    // 8193 lengths, from the empty file up to the whole text.
    for (std::size_t length = 0; length <= kLongest; ++length) {
        if (length > 0)
            growing.put(text[length - 1]).flush();
        const std::string_view bytes = std::string_view(text).substr(0, length);
        SchemeText fileCol;
        SchemeText bytesCol;
        const std::string outcome = OpenOutcome([&] { return OpenSchemeFile(fromFile, fileCol, path); });
        // ASSERT stops at the first length where the two paths differ, and reports that length.
        ASSERT_EQ(OpenOutcome([&] { return OpenSchemeBytes(fromBytes, bytesCol, bytes); }), outcome) << length;
        ASSERT_EQ(bytesCol, fileCol) << length;
        ASSERT_TRUE(SameColours(fromBytes, fromFile)) << length;
        outcomes.insert(outcome);
    }
    // The cuts must reach every branch: applied, refused, and both kinds of reading error.
    EXPECT_THAT(outcomes, IsSupersetOf({"applied", "not a scheme", "'' is not a valid integer value"}));
    EXPECT_THAT(outcomes, Contains(StartsWith("List index out of bounds (")));
}

TEST(OpenSchemeFileErrorTest, AFileThatCannotBeOpenedChangesNothing)
{
    TestFolder folder;
    PreviewModel model;
    ApplyScheme(model, Bronze(), kBuiltinFirstDataLine);
    const PreviewModel before = model;

    // A folder named by a typed path is a file that cannot be opened, as before.
    for (const auto& [named, cause] : {std::pair(folder.Path("missing.col"), "Такого файла нет."),
                                       std::pair(folder.Path(""), "Это папка, а не файл.")}) {
        // Each path is opened with a `col` holding "kept", which must still hold it after the
        // throw.
        const std::string& path = named;  // clang 14 lets no lambda capture a structured binding
        SchemeText col{"kept"};
        EXPECT_EQ(CommandErrorMessage([&] { OpenSchemeFile(model, col, path); }), "Cannot open file " + path + ".\n" + cause);
        EXPECT_THAT(col, ElementsAre("kept"));
    }
    EXPECT_THAT(ChangedRoles(before, model), IsEmpty());
}

struct UnreadCase {
    const char* name;
    std::function<std::string(const TestFolder&)> path;  // made in the folder when need be
    OpenResult result;
};

class OpenSchemeFileUnreadTest : public ::testing::TestWithParam<UnreadCase> {};

// Nothing that could hold the program up is read: a pipe without a writer, an endless device, a
// file far larger than any scheme. The last file's text and the preview stay.
TEST_P(OpenSchemeFileUnreadTest, IsRefusedAndChangesNothing)
{
    TestFolder folder;
    PreviewModel model;
    ApplyScheme(model, Bronze(), kBuiltinFirstDataLine);
    const PreviewModel before = model;
    SchemeText col{"kept"};

    EXPECT_EQ(OpenSchemeFile(model, col, GetParam().path(folder)), GetParam().result);
    EXPECT_THAT(col, ElementsAre("kept"));
    EXPECT_THAT(ChangedRoles(before, model), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenSchemeFileUnreadTest,
    ::testing::Values(
        UnreadCase{"OneByteOverTheLimit",
                   [](const TestFolder& folder) {
                       const std::string path = folder.Write("huge.col", JoinLines(Bronze()));
                       // The file is extended to one byte over the limit; the open refuses it by
                       // its size before reading any of it.
                       std::filesystem::resize_file(path, kSchemeFileLimit + 1);
                       return path;
                   },
                   OpenResult::TooLarge},
        UnreadCase{"Pipe",
                   [](const TestFolder& folder) {
                       const std::string path = folder.Path("pipe.col");
                       // A FIFO with no writer; the open must refuse it as no regular file.
                       EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
                       return path;
                   },
                   OpenResult::NotARegularFile},
        UnreadCase{"EndlessDevice", [](const TestFolder&) { return std::string("/dev/zero"); },
                   OpenResult::NotARegularFile}),
    [](const auto& info) { return info.param.name; });

// A scheme may be padded up to the limit, in its name; one byte more is refused above.
TEST(OpenSchemeFileLimitTest, AFileOfExactlyTheLimitIsRead)
{
    // The length of a saved text with an empty name; padding the name with the difference fills
    // the file exactly up to the limit.
    const std::size_t unnamed = JoinLines(SavedBronze("")).size();
    TestFolder folder;
    const std::string path = folder.Write("full.col", JoinLines(SavedBronze(std::string(kSchemeFileLimit - unnamed, 'n'))));
    ASSERT_EQ(std::filesystem::file_size(path), kSchemeFileLimit);
    PreviewModel model;
    SchemeText col;

    EXPECT_EQ(OpenSchemeFile(model, col, path), OpenResult::Applied);
}
