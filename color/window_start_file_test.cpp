/*
 * Checks that a file named at the start opens in the window as a file chosen from the file menu
 * does. Each case writes the file into the fixture's folder, or leaves it missing, opens it from
 * the menu in the fixture's window and with OpenStartFile in a second window. The two windows'
 * colours, loaded text, messages and errors must match. Further tests check the undo history and
 * relative names.
 */
#include "tform1.h"

#include "main_window_fixture.h"
#include "open_scheme.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The built-in tin scheme's lines with CRLF endings, as a scheme file on disk.
QByteArray TinFile()
{
    QByteArray bytes;
    for (const std::string& line : FindBuiltinScheme("tin").text)
        bytes += QByteArray::fromStdString(line) + "\r\n";
    return bytes;
}

// The file is named on the command line: the window starts as always, then opens it.
class StartFileTest : public MainWindowTest {
protected:
    // Both file menus must be hidden.
    bool MenusClosed() const { return !Shown("mfile1") && !Shown("mfile2"); }
};

struct StartFileCase {
    const char* name;
    std::optional<QByteArray> bytes;  // nothing: no such file

    friend void PrintTo(const StartFileCase& file, std::ostream* out) { *out << file.name; }
};

class StartFileOpensLikeOpenTest : public StartFileTest, public testing::WithParamInterface<StartFileCase> {};

// The same file chosen in "Открыть" in one window and named at the start of another leaves both
// alike, and the started one with its menus closed.
TEST_P(StartFileOpensLikeOpenTest, WithTheSameColoursLoadedTextMessagesAndErrors)
{
    const QString path = PathIn(GetParam().name);
    if (GetParam().bytes)
        WriteFile(path, *GetParam().bytes);
    // A window of its own, with its own dialogs, so both windows' messages and errors can be
    // compared.
    ScriptedDialogs startedDialogs;
    TForm1 started{startedDialogs};
    started.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));

    // The fixture's window opens the file from the menu; the other is given the name at the start.
    OpenFromMenu(path);
    started.OpenStartFile(path);

    EXPECT_EQ(Colours(started.Model()), Colours(model()));
    EXPECT_EQ(started.findChild<FileMenu*>()->LoadedText(), menu->LoadedText());
    EXPECT_EQ(startedDialogs.messages, dialogs.messages);
    EXPECT_EQ(startedDialogs.errors, dialogs.errors);
    EXPECT_FALSE(started.findChild<QWidget*>(QStringLiteral("mfile1"))->isVisible());
    EXPECT_FALSE(started.findChild<QWidget*>(QStringLiteral("mfile2"))->isVisible());
}

// Cases: a built-in scheme, a text that is no scheme, a cut-short scheme, one with letters in a
// number, one a byte over kSchemeFileLimit padded with spaces, and a missing file.
INSTANTIATE_TEST_SUITE_P(
    Files, StartFileOpensLikeOpenTest,
    testing::Values(StartFileCase{"tin.col", TinFile()},
                    StartFileCase{"notes.txt", "255 255 255 100\r\nnot a scheme\r\n"},
                    StartFileCase{"short.col", "ColourScheme\r\nshort\r\nData\r\n000 000 000 100\r\n"},
                    StartFileCase{"letters.col", TinFile().replace("096 096 096 100", "abc 096 096 100")},
                    StartFileCase{"huge.col", TinFile().leftJustified(kSchemeFileLimit + 1, ' ')},
                    StartFileCase{"missing.col", std::nullopt}),
    [](const auto& info) { return QString::fromLatin1(info.param.name).replace(u'.', u'_').toStdString(); });

TEST_F(StartFileTest, AStartFileIsOneUndoStepAfterBronze)
{
    WriteFile(PathIn("tin.col"), TinFile());
    form.OpenStartFile(PathIn("tin.col"));
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_TRUE(MenusClosed());

    // The first undo goes back to bronze; the second has nothing left and changes nothing; redo
    // brings tin back.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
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
        ASSERT_TRUE(QDir::setCurrent(PathIn("schemes")));
    }
    // `before_` is taken when the fixture is built, before SetUp changes the current folder.
    void TearDown() override { QDir::setCurrent(before_); }

private:
    const QString before_ = QDir::currentPath();
};

TEST_F(RelativeStartFileTest, IsTakenFromTheStartFolderAndTheFileDialogsStartInItsFolder)
{
    WriteFile(PathIn("tin.col"), TinFile());
    // From `schemes`, `../tin.col` names the file in the folder above; the file dialogs then start
    // at its full path.
    form.OpenStartFile(QStringLiteral("../tin.col"));
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_THAT(dialogs.fileDialogsStartedAt, ElementsAre(PathIn("tin.col")));
}

TEST_F(RelativeStartFileTest, ThatCannotBeOpenedIsNamedWithItsFullPathOverBronze)
{
    form.OpenStartFile(QStringLiteral("missing.col"));
    // The error names the path resolved against the current folder, and bronze stays with nothing
    // loaded.
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Cannot open file ") + PathIn("schemes/missing.col") + u'.'));
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    EXPECT_TRUE(MenusClosed());
    EXPECT_THAT(menu->LoadedText(), IsEmpty());
}

} // namespace
