/*
 * Tests that a file named on the command line is opened once the window has started, with the same
 * outcome as choosing it in "Открыть". It must be one undo step after bronze and leave the menus
 * closed. A relative name is taken from the folder that is current at start.
 */
#include "tform1.h"

#include "main_window_fixture.h"
#include "opened_files.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The file is named on the command line: the window starts as always, then opens it.
class StartFileTest : public MainWindowTest {
protected:
    // The name's bytes, as the command line gives them.
    static std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

    bool MenusClosed() const { return !Shown("mfile1") && !Shown("mfile2"); }
};

class StartFileOpensLikeOpenTest : public StartFileTest, public testing::WithParamInterface<NamedFile> {};

// The same file chosen in "Открыть" in one window and named at the start of another leaves both
// alike, and the started one with its menus closed.
TEST_P(StartFileOpensLikeOpenTest, WithTheSameColoursLoadedTextMessagesAndErrors)
{
    const QString path = PathIn(GetParam().name);
    // The missing.col case has no bytes, so nothing is written and the file stays absent.
    if (GetParam().bytes)
        WriteFile(path, *GetParam().bytes);
    ScriptedDialogs startedDialogs;
    TForm1 started{startedDialogs};
    started.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));

    // The fixture's window opens the file from its menu and the second one as a start file, so
    // every check below compares the two ways.
    OpenFromMenu(path);
    started.OpenStartFile(FileName(path));

    EXPECT_EQ(Colours(started.Model()), Colours(model()));
    EXPECT_EQ(started.Files().LoadedText(), files.LoadedText());
    EXPECT_EQ(startedDialogs.messages, dialogs.messages);
    EXPECT_EQ(startedDialogs.errors, dialogs.errors);
    EXPECT_FALSE(started.findChild<QWidget*>(QStringLiteral("mfile1"))->isVisible());
    EXPECT_FALSE(started.findChild<QWidget*>(QStringLiteral("mfile2"))->isVisible());
}

std::vector<NamedFile> StartFiles()
{
    std::vector<NamedFile> files = FilesOpenAnswersEachWay();
    // A missing file is a case only here; a dropped missing file is refused instead, as
    // RefusedDropTest shows.
    files.push_back({"missing.col", std::nullopt});
    return files;
}

INSTANTIATE_TEST_SUITE_P(Files, StartFileOpensLikeOpenTest, testing::ValuesIn(StartFiles()), NamedFileTestName);

TEST_F(StartFileTest, AStartFileIsOneUndoStepAfterBronze)
{
    WriteFile(PathIn("tin.col"), BuiltinSchemeFile("tin"));
    form.OpenStartFile(FileName(PathIn("tin.col")));
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_TRUE(MenusClosed());

    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    // Nothing is left to undo before bronze, so a second Ctrl+Z changes nothing, and Ctrl+Y brings
    // tin back.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_THAT(dialogs.errors, IsEmpty());
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

TEST_F(StartFileTest, ANameThatIsNoUtf8ReachesTheFileSystemAsItsBytes)
{
    // The name's bytes go straight to OpenStartFile, as a command line would give them.
    form.OpenStartFile(WriteTinUnderAWindows1251Name(folder.path()));
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_THAT(dialogs.errors, IsEmpty());
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

// The folder the program was started in is the current one while it starts.
class RelativeStartFileTest : public StartFileTest {
protected:
    void SetUp() override
    {
        StartFileTest::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("schemes")));
        // The schemes subfolder becomes the current folder, so relative start names are resolved
        // against it.
        ASSERT_TRUE(QDir::setCurrent(PathIn("schemes")));
    }
    void TearDown() override { QDir::setCurrent(before_); }

private:
    // This is read when the fixture is built, before SetUp changes the current folder, so TearDown
    // can restore it.
    const QString before_ = QDir::currentPath();
};

TEST_F(RelativeStartFileTest, IsTakenFromTheStartFolderAndTheFileDialogsStartInItsFolder)
{
    WriteFile(PathIn("tin.col"), BuiltinSchemeFile("tin"));
    // From folder/schemes, ../tin.col names folder/tin.col, the file written above.
    form.OpenStartFile("../tin.col");
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_THAT(dialogs.fileDialogsStartedAt, ElementsAre(PathIn("tin.col")));
}

TEST_F(RelativeStartFileTest, ThatCannotBeOpenedIsNamedWithItsFullPathOverBronze)
{
    form.OpenStartFile("missing.col");
    // The error names the full path, the relative name joined to the current folder, followed by
    // '.' and kNoSuchFile.
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Cannot open file ") + PathIn("schemes/missing.col") + u'.' + kNoSuchFile));
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    EXPECT_TRUE(MenusClosed());
    EXPECT_THAT(files.LoadedText(), IsEmpty());
}

} // namespace
