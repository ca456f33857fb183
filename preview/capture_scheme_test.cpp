/*
 * Tests turning a preview back into a scheme file and writing that file. Round trips over eight
 * builtin schemes check the layout of the captured text, that reopening a saved file gives the
 * same preview, and that saving again gives the same bytes. Other tests check which role each
 * entry is read from and which names and paths are accepted. The rest cover how WriteSchemeFile
 * handles replacement, an over-long name, a path through a file, a folder, a size limit, a
 * dangling link and special files.
 */
#include "capture_scheme.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "catalogue.h"
#include "child_process_test_support.h"
#include "not_regular_files.h"
#include "open_scheme.h"
#include "preview_test_support.h"
#include "scheme_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// "64 0 5 100" as saving writes it: "064 000 005 100".
std::string Padded(const std::string& line)
{
    // Rewrites a builtin line in the form capture writes, so builtin lines without padding still
    // compare.
    int red = 0, green = 0, blue = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %d", &red, &green, &blue), 3) << line;
    char padded[32];
    // %03d widens 64 to "064" and 5 to "005", and the fourth field is written as 100.
    std::snprintf(padded, sizeof padded, "%03d %03d %03d 100", red, green, blue);
    return padded;
}

}  // namespace

class CaptureRoundTripTest : public ::testing::TestWithParam<std::string_view> {
protected:
    const SchemeText& Builtin() const { return FindBuiltinScheme(GetParam()).text; }
    std::string BuiltinLine(EntryIndex entry) const { return Builtin()[kBuiltinFirstDataLine + entry]; }

    PreviewModel model;
    TestFolder folder;
};

TEST_P(CaptureRoundTripTest, WritesTheCapturedEntriesPaddedAndTheConstantLines)
{
    ApplyScheme(model, Builtin(), kBuiltinFirstDataLine);
    // A name with leading and trailing spaces must be written exactly as given.
    const SchemeText saved = CaptureScheme(model, "  my scheme ");

    // 64 lines: three of header, the 60 entries and the closing empty line.
    ASSERT_EQ(saved.size(), 64u);
    EXPECT_THAT(std::vector(saved.begin(), saved.begin() + 3), ElementsAre("ColourScheme", "  my scheme ", "Data"));
    EXPECT_EQ(saved.back(), "");
    for (EntryIndex entry = 0; entry < kEntryCount; ++entry) {
        const std::string& line = saved[3 + entry];
        if (FindCapturedEntry(entry))
            EXPECT_EQ(line, Padded(BuiltinLine(entry))) << "entry " << entry;
        else
            EXPECT_EQ(line, FindConstantEntry(entry)->line) << "entry " << entry;
    }
    EXPECT_EQ(JoinLines(saved).size(), 1044u + 12u);
}

TEST_P(CaptureRoundTripTest, TheSavedFileOpensToTheSamePreviewAndSavesTheSameBytes)
{
    ApplyScheme(model, Builtin(), kBuiltinFirstDataLine);
    const std::string path = SchemeFilePath(folder.Path("saved"));
    WriteSchemeFile(path, CaptureScheme(model, "round trip"));

    PreviewModel reopened;
    // reopened starts from a different builtin, so equal previews prove that the saved file was
    // applied.
    ApplyScheme(reopened, FindBuiltinScheme(GetParam() == "tin" ? "lead" : "tin").text, kBuiltinFirstDataLine);
    SchemeText col;
    EXPECT_EQ(OpenSchemeFile(reopened, col, path), OpenResult::Applied);
    EXPECT_EQ(FirstDataLine(col), 3);
    EXPECT_THAT(ChangedRoles(model, reopened), IsEmpty());

    const std::string again = folder.Path("again.col");
    WriteSchemeFile(again, CaptureScheme(reopened, "round trip"));
    // Identical bytes from a second save show that capturing and opening undo each other.
    EXPECT_EQ(TestFolder::Read(again), TestFolder::Read(path));
}

INSTANTIATE_TEST_SUITE_P(Builtins, CaptureRoundTripTest,
                         ::testing::Values("tin", "lead", "copper", "classic", "bronze", "RODazaz", "RUvozO",
                                           "multifund"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CaptureSchemeTest, TinComesBackCharacterForCharacter)
{
    PreviewModel model;
    const SchemeText& tin = FindBuiltinScheme("tin").text;
    ApplyScheme(model, tin, kBuiltinFirstDataLine);
    const SchemeText saved = CaptureScheme(model, "tin");
    // Tin's builtin data lines already read as capture writes them, so the saved entries match
    // them character for character.
    EXPECT_EQ(std::vector(saved.begin() + 3, saved.end() - 1), std::vector(tin.begin() + kBuiltinFirstDataLine, tin.end()));
}

TEST(CaptureSchemeTest, ReadsTheSourceOfEachGroup)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    // Entries 20 and 17 are expected to carry these two groups, written as padded entry lines.
    model.SetGroupColour(ColourGroup::InnerMenuBackground, ComposeColor(1, 2, 3));
    model.SetGroupColour(ColourGroup::CursorFrame, ComposeColor(200, 100, 0));
    const SchemeText saved = CaptureScheme(model, "x");
    EXPECT_EQ(saved[3 + 20], "001 002 003 100");
    EXPECT_EQ(saved[3 + 17], "200 100 000 100");
}

TEST(CaptureSchemeTest, EachEntryIsTheColourOfItsSourceAlone)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    // Each source role gets a colour unique to its entry, with the index as red, so an entry read
    // from the wrong role would show another index.
    for (const CapturedEntry& entry : CapturedEntries())
        model.SetRoleColour(entry.source.element, entry.source.role, ComposeColor(entry.index, 7, 200));
    const SchemeText saved = CaptureScheme(model, "x");
    for (const CapturedEntry& entry : CapturedEntries())
        EXPECT_EQ(saved[3 + entry.index], FormatEntryLine(ComposeColor(entry.index, 7, 200))) << entry.index;
}

struct NameCase {
    const char* name;
    std::string schemeName;
    bool accepted;
};

class SchemeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SchemeNameTest, AcceptsAnyNameButBlankOrLineBreaking)
{
    EXPECT_EQ(IsAcceptableSchemeName(GetParam().schemeName), GetParam().accepted);
}

// Only spaces count as blank, so a tab alone is accepted, and eight-bit bytes pass as they are.
INSTANTIATE_TEST_SUITE_P(Names, SchemeNameTest,
                         ::testing::Values(NameCase{"Empty", "", false}, NameCase{"OneSpace", " ", false},
                                           NameCase{"TwoSpaces", "  ", false}, NameCase{"ThreeSpaces", "   ", false},
                                           NameCase{"FourSpaces", "    ", true}, NameCase{"Plain", "sunset", true},
                                           NameCase{"PaddedWithSpaces", "  sunset ", true},
                                           NameCase{"HoldsTheMarker", "size 100", true},
                                           NameCase{"EightBitBytes", "\xEC\xEE\xFF", true},
                                           NameCase{"Tab", "\t", true}, NameCase{"Lf", "a\nb", false},
                                           NameCase{"Cr", "a\r", false}, NameCase{"CrLf", "\r\n", false},
                                           NameCase{"Nul", std::string("a\0b", 3), false}),
                         [](const auto& info) { return info.param.name; });

struct PathCase {
    const char* name;
    const char* chosen;
    const char* path;
};

class SchemeFilePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SchemeFilePathTest, AppendsTheExtensionOnce)
{
    EXPECT_EQ(SchemeFilePath(GetParam().chosen), GetParam().path);
}

// Only the last four characters are compared, ignoring case: ".col" earlier in the name or in a
// folder name still gets the extension appended.
INSTANTIATE_TEST_SUITE_P(Paths, SchemeFilePathTest,
                         ::testing::Values(PathCase{"NoExtension", "/home/u/sunset", "/home/u/sunset.col"},
                                           PathCase{"Extension", "/home/u/sunset.col", "/home/u/sunset.col"},
                                           PathCase{"UpperCase", "/home/u/SUNSET.COL", "/home/u/SUNSET.COL"},
                                           PathCase{"MixedCase", "/home/u/sunset.Col", "/home/u/sunset.Col"},
                                           PathCase{"OtherExtension", "/home/u/sunset.txt", "/home/u/sunset.txt.col"},
                                           PathCase{"ColInsideTheName", "/home/u/a.col.bak", "/home/u/a.col.bak.col"},
                                           PathCase{"NoDot", "/home/u/suncol", "/home/u/suncol.col"},
                                           PathCase{"ColFolder", "/home/u/x.col/a", "/home/u/x.col/a.col"}),
                         [](const auto& info) { return info.param.name; });

class WriteSchemeFileTest : public ::testing::Test {
protected:
    // Joined with CRLF these five lines come to 14 + 6 + 6 + 17 + 2 = 45 bytes.
    const SchemeText text{"ColourScheme", "name", "Data", "000 000 000 100", ""};
    TestFolder folder;
};

TEST_F(WriteSchemeFileTest, WritesEveryLineWithCrLfAndReplacesAnOldFile)
{
    const std::string path = folder.Write("a.col", "an older and longer file\r\n");
    WriteSchemeFile(path, text);
    EXPECT_EQ(TestFolder::Read(path), "ColourScheme\r\nname\r\nData\r\n000 000 000 100\r\n\r\n");
    // Only a.col remains, so the replacement leaves no temporary file behind.
    EXPECT_THAT(folder.Names(), ElementsAre("a.col"));
}

TEST_F(WriteSchemeFileTest, TheLongestNameTheFolderTakesCanBeWritten)
{
    // 251 + 4 = 255 bytes of file name.
    const std::string path = folder.Path(std::string(251, 'n') + ".col");
    WriteSchemeFile(path, text);
    EXPECT_EQ(TestFolder::Read(path).size(), 45u);
    EXPECT_EQ(folder.Names().size(), 1u);

    // One byte more is too long a name: said so, and never taken for something that is no regular file.
    const std::string tooLong = folder.Path(std::string(252, 'n') + ".col");
    EXPECT_EQ(CommandErrorMessage([&] { WriteSchemeFile(tooLong, text); }),
              "Cannot create file " + tooLong + ".\nИмя файла слишком длинное для этой файловой системы: выберите имя короче.");
    // The refused write leaves nothing new in the folder.
    EXPECT_EQ(folder.Names().size(), 1u);
}

TEST_F(WriteSchemeFileTest, AFolderThatCannotHoldTheFileIsReportedWithTheFullPath)
{
    const std::string notAFolder = folder.Write("plain", "x");
    const std::string path = notAFolder + "/a.col";
    EXPECT_EQ(CommandErrorMessage([&] { WriteSchemeFile(path, text); }),
              "Cannot create file " + path + ".\nЧасть пути не является папкой.");
    EXPECT_THAT(folder.Names(), ElementsAre("plain"));
}

TEST_F(WriteSchemeFileTest, AFolderOfTheNameIsRefusedWithWhatIsInIt)
{
    const std::string path = folder.Path("taken.col");
    std::filesystem::create_directory(path);
    folder.Write("taken.col/inside", "kept");
    EXPECT_EQ(CommandErrorMessage([&] { WriteSchemeFile(path, text); }), "Это не обычный файл, схему в него не сохранить: " + path);
    EXPECT_THAT(folder.Names(), ElementsAre("taken.col"));
    EXPECT_EQ(TestFolder::Read(path + "/inside"), "kept");
}

// The disk filling up in the middle of a write: the old file must survive it.
TEST_F(WriteSchemeFileTest, AFailedWriteKeepsTheOldFile)
{
    const std::string path = folder.Write("old.col", "old bytes");
    // 100 lines of 100 bytes join to 10,200 bytes with their line breaks, far above the 1000-byte
    // limit set below.
    const SchemeText large(100, std::string(100, 'x'));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails instead and WriteSchemeFile reports it.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    EXPECT_EQ(CommandErrorMessage([&] { WriteSchemeFile(path, large); }),
              "Cannot create file " + path + ".\nФайл слишком велик для этой файловой системы.");

    // Limit and handler are restored before the checks, so the reads below and later tests run
    // without them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    // The old bytes survive and no temporary file is left.
    EXPECT_EQ(TestFolder::Read(path), "old bytes");
    EXPECT_THAT(folder.Names(), ElementsAre("old.col"));
}

// A link to a file in a folder that is not there: nothing is made, and the link stays.
TEST_F(WriteSchemeFileTest, ALinkIntoAMissingFolderIsReportedAndStays)
{
    // The link points to gone/theme.col, and no folder named gone exists.
    std::filesystem::create_symlink("gone/theme.col", folder.Path("lost.col"));
    const std::string lost = folder.Path("lost.col");
    EXPECT_EQ(CommandErrorMessage([&] { WriteSchemeFile(lost, {"x"}); }), "Cannot create file " + lost + ".\nТакой папки нет.");
    EXPECT_TRUE(std::filesystem::is_symlink(lost));
    EXPECT_THAT(folder.Names(), ElementsAre("lost.col"));
}

class WriteSchemeFileOverNoRegularFileTest : public testing::TestWithParam<NotARegularFileCase> {
protected:
    TestFolder folder;
};

// A pipe, a device or a folder is refused with its own message, and nothing on disk changes.
TEST_P(WriteSchemeFileOverNoRegularFileTest, IsRefusedWithItsOwnMessage)
{
    const NotARegularFileCase& test = GetParam();
    // make returns an empty string once the special file exists; otherwise the text after the
    // kCannotHere prefix gives the reason, and the case is skipped.
    if (const std::string made = test.make(folder); !made.empty())
        GTEST_SKIP() << made.substr(kCannotHere.size());
    // What is in the folder is recorded so the refusal can be shown to change nothing.
    const std::vector<std::string> before = KindsIn(folder);

    const std::string path = folder.Path(test.name);
    EXPECT_EQ(CommandErrorMessage([&] { WriteSchemeFile(path, {"x"}); }),
              "Это не обычный файл, схему в него не сохранить: " + path);
    EXPECT_EQ(KindsIn(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Saving, WriteSchemeFileOverNoRegularFileTest, testing::ValuesIn(kNotRegularFiles),
                         NotARegularFileTestName);
