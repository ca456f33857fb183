/*
 * Tests the recovery file on a fresh state folder from the fixture. It covers where the file is
 * written and that it opens as a scheme, and what the lock holds and when it goes. It also covers
 * how two running editors share the folder, and how colours a dead editor left are offered and
 * moved into this slot. Finally it checks how damaged files are set aside and pruned. Each test
 * opens editors with OpenState and reads the folder back through StateNames.
 */
#include "recovery_file.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "colour_history.h"
#include "open_scheme.h"
#include "scheme_test_support.h"
#include "state_folder_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <filesystem>
#include <optional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

PreviewModel ModelIn(std::string_view scheme)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme(scheme).text, kBuiltinFirstDataLine);
    return model;
}

// As opening a file reads them: empty lines left out.
GroupColours ColoursOf(SchemeText text)
{
    std::erase(text, "");
    PreviewModel model;
    ApplyScheme(model, text, FirstDataLine(text));
    return TakeGroupColours(model);
}

class RecoveryFileTest : public StateFolderFixture {
protected:
    RecoveryFile Open() const { return OpenState<RecoveryFile>(); }
};

TEST_F(RecoveryFileTest, KeepsTheColoursAsASchemeFileAndRemovesIt)
{
    RecoveryFile file = Open();
    // The first editor on an empty folder gets slot 1.
    EXPECT_EQ(file.Path(), InState("recovery-1.col"));
    const PreviewModel tin = ModelIn("tin");
    ASSERT_TRUE(file.Keep(tin));
    // Keep adds the scheme file beside the lock, and no temporary file remains.
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.col", "recovery-1.lock"));

    PreviewModel opened;
    SchemeText col;
    ASSERT_EQ(OpenSchemeFile(opened, col, file.Path()), OpenResult::Applied);
    // Comparing group colours rather than bytes checks that the file opens to the colours the
    // model held.
    EXPECT_EQ(TakeGroupColours(opened), TakeGroupColours(tin));

    file.Remove();
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.lock"));
}

TEST_F(RecoveryFileTest, TheLockNamesTheEditorAndGoesWithItWhileUnsavedColoursStay)
{
    {
        RecoveryFile file = Open();
        // The lock holds this process's pid followed by a newline.
        EXPECT_EQ(TestFolder::Read(InState("recovery-1.lock")), std::to_string(::getpid()) + "\n");
        ASSERT_TRUE(file.Keep(ModelIn("tin")));
    }
    // Leaving the scope destroys the file: the lock goes, while the unsaved colours stay for a
    // later editor.
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.col"));
}

// Two editors at once: each its own slot, and neither offers the other's colours.
TEST_F(RecoveryFileTest, TwoRunningEditorsKeepAFileEach)
{
    RecoveryFile first = Open();
    ASSERT_TRUE(first.Keep(ModelIn("tin")));
    RecoveryFile second = Open();
    // Slot 1 is locked by a live process, so the second editor gets slot 2.
    EXPECT_EQ(second.Path(), InState("recovery-2.col"));
    // The only colours in the folder belong to a running editor, so nothing is offered.
    EXPECT_FALSE(second.TakeOver().left);
    ASSERT_TRUE(second.Keep(ModelIn("lead")));
    EXPECT_EQ(ColoursOf(SplitLines(TestFolder::Read(first.Path()))), TakeGroupColours(ModelIn("tin")));
    EXPECT_EQ(ColoursOf(SplitLines(TestFolder::Read(second.Path()))), TakeGroupColours(ModelIn("lead")));
}

TEST_F(RecoveryFileTest, ALockNamingADeadProcessDoesNotCount)
{
    LeftByADeadEditor(1, JoinLines(CaptureScheme(ModelIn("copper"), "recovered")));
    struct stat status {};
    // The modification time is read before Open. This lets the offered written time be checked
    // against the file's own time, not the time of taking over.
    ASSERT_EQ(::stat(InState("recovery-1.col").c_str(), &status), 0);

    RecoveryFile file = Open();
    // The dead editor's lock does not count, so this editor reuses slot 1 and rewrites the lock
    // with its own pid.
    EXPECT_EQ(file.Path(), InState("recovery-1.col"));
    EXPECT_EQ(TestFolder::Read(InState("recovery-1.lock")), std::to_string(::getpid()) + "\n");
    const std::optional<RecoveryFile::Left> left = file.TakeOver().left;
    ASSERT_TRUE(left);
    EXPECT_EQ(ColoursOf(left->text), TakeGroupColours(ModelIn("copper")));
    EXPECT_EQ(left->written, status.st_mtime);
}

// An editor died holding slot 3 while another runs in slot 1: the next editor, in slot 2, takes
// over the colours of slot 3, and Remove answers for them.
TEST_F(RecoveryFileTest, ColoursLeftInAnotherSlotBecomeThisSlots)
{
    RecoveryFile running = Open();
    LeftByADeadEditor(3, JoinLines(FindBuiltinScheme("classic").text));
    RecoveryFile file = Open();
    ASSERT_EQ(file.Path(), InState("recovery-2.col"));
    const std::optional<RecoveryFile::Left> left = file.TakeOver().left;
    ASSERT_TRUE(left);
    EXPECT_EQ(ColoursOf(left->text), TakeGroupColours(ModelIn("classic")));
    // Slot 3's file is gone and its colours now lie under slot 2's name, while slot 1's lock is
    // untouched.
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.lock", "recovery-2.col", "recovery-2.lock"));
    file.Remove();
    // Remove deletes the taken-over colours because they are now this slot's file.
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.lock", "recovery-2.lock"));
}

// Damaged in every way a file of the account can be: cut short, empty, a bad line, too large.
struct DamagedCase {
    std::string_view what;
    std::string bytes;
};

const DamagedCase kDamaged[] = {
    {"cut short", "ColourScheme\r\ncut off"},
    {"empty", ""},
    {"a bad line", "0 0 0 100\r\nnot a number 1 2 100\r\n"},
    {"too large", std::string(kSchemeFileLimit + 1, '0')},
};

TEST_F(RecoveryFileTest, ADamagedFileIsSetAsideWithoutAnOfferAndNamed)
{
    for (const DamagedCase& damaged : kDamaged) {
        SCOPED_TRACE(damaged.what);
        LeftByADeadEditor(1, damaged.bytes);
        RecoveryFile file = Open();
        const RecoveryFile::Found found = file.TakeOver();
        EXPECT_FALSE(found.left);
        const std::vector<std::string> names = StateNames();
        // Only the set-aside file and this editor's lock remain, and nothing stays under a slot's
        // scheme-file name.
        ASSERT_EQ(names.size(), 2U);
        EXPECT_THAT(names[0], StartsWith("damaged-"));
        EXPECT_THAT(found.setAside, ElementsAre(InState(names[0])));
        EXPECT_EQ(TestFolder::Read(InState(names[0])), damaged.bytes) << "moved as it was";
        EXPECT_EQ(names[1], "recovery-1.lock");
        EXPECT_THAT(found.leftAlone, IsEmpty());
        // Removing the set-aside file lets the next case expect exactly two names again.
        std::filesystem::remove(InState(names[0]));
    }
}

// Damaged files do not pile up: of those set aside, the newest few stay, the file just set aside among them.
TEST_F(RecoveryFileTest, OnlyTheNewestDamagedFilesStay)
{
    std::filesystem::create_directories(folder.Path("state"));
    const std::vector<std::string> older{"damaged-1000000000-7-0.col", "damaged-1500000000-7-0.col",
                                         "damaged-1600000000-7-0.col", "damaged-1700000000-7-0.col"};
    for (const std::string& name : older)
        folder.Write("state/" + name, "old");
    LeftByADeadEditor(1, "cut");
    RecoveryFile file = Open();
    const RecoveryFile::Found found = file.TakeOver();
    ASSERT_EQ(found.setAside.size(), 1U);
    const std::string justSetAside = std::filesystem::path(found.setAside.front()).filename().string();
    // Five damaged files with three kept means the two oldest, older[0] and older[1], are removed.
    EXPECT_THAT(StateNames(), ElementsAre(older[2], older[3], justSetAside, "recovery-1.lock"));
    static_assert(RecoveryFile::kKeptDamaged == 3);

    // Nothing set aside: nothing goes.
    RecoveryFile second = Open();
    EXPECT_TRUE(second.TakeOver().setAside.empty());
    // Three damaged files plus two locks make five: slot 1's lock is still held by file, and slot
    // 2's by second.
    EXPECT_EQ(StateNames().size(), 5U);
}

// Colours taken over and then left unanswered are not this editor's to write over or remove: they
// wait in a free slot, and the next editor offers them.
TEST_F(RecoveryFileTest, ColoursLeftForLaterAreOfferedToTheNextEditor)
{
    LeftByADeadEditor(1, JoinLines(FindBuiltinScheme("classic").text));
    RecoveryFile file = Open();
    ASSERT_TRUE(file.TakeOver().left);
    // The colours move to a free slot's name, recovery-2.col, with no lock beside it.
    ASSERT_TRUE(file.LeaveForLater());
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.lock", "recovery-2.col"));
    // Remove no longer touches the colours left for later.
    file.Remove();
    ASSERT_TRUE(file.Keep(ModelIn("tin")));
    // Keep writes a new file for slot 1, and recovery-2.col stays as it was.
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.col", "recovery-1.lock", "recovery-2.col"));

    RecoveryFile next = Open();
    const std::optional<RecoveryFile::Left> left = next.TakeOver().left;
    ASSERT_TRUE(left);
    // The next editor is offered the classic colours left for later, not the tin colours of the
    // editor still running.
    EXPECT_EQ(ColoursOf(left->text), TakeGroupColours(ModelIn("classic")));
}

}  // namespace
