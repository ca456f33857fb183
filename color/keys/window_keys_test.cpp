/*
 * Presses the window's keys with QTest on whatever widget has the keyboard, then checks their
 * effect. Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y walk the steps of colour changes, and Ctrl+O and Ctrl+S
 * act like their menu items. Esc closes the panels, while a focused name edit or an active modal
 * dialog keeps the keys for itself. Dialog answers are queued on `dialogs` before the key that
 * opens them, and an emptied queue shows that the answer was taken.
 */
#include "tform1.h"

#include "capture_scheme.h"
#include "chooser_table.h"
#include "main_window_fixture.h"

#include <QDialog>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The keys go to the window as a person's would: to whatever has the keyboard, the window active.
class WindowKeysTest : public MainWindowTest {
protected:
    // Window-context shortcuts fire only while the window is active, so each test waits for
    // activation before pressing anything.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Sends to the focus widget so that a focused edit sees the key before any window shortcut,
    // falling back to the form when nothing has focus.
    QWidget* KeyboardTarget() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : const_cast<TForm1*>(&form);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(KeyboardTarget(), key, modifiers);
    }
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void RedoWithShift() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void RedoWithY() { Press(Qt::Key_Y, Qt::ControlModifier); }

    // Each character goes as text with Key_unknown, so it is inserted as typed and matches no
    // shortcut key.
    void Type(const QString& text)
    {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, KeyboardTarget(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    std::string SavedBytes(const char* file) { return FileBytes(PathIn(file)).toStdString(); }
};

// The model starts on bronze, and three steps follow: tin, copper, then one colour dialog edit.
TEST_F(WindowKeysTest, UndoAndRedoWalkTheStepsOfMenuClicksAndTheColourDialog)
{
    ApplyFromMenu("tin");
    ApplyFromMenu("copper");
    EditWorkspaceColour();
    const auto edited = Colours(model());

    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("copper"));
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    // The third Undo undoes the first step, tin, and reaches the start.
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("bronze")) << "the start is no step";

    RedoWithY();
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    // Both redo keys count: Shift+Z takes tin to copper, then Y takes copper to the dialog edit.
    RedoWithShift();
    RedoWithY();
    EXPECT_EQ(Colours(model()), edited);
    // Nothing is left to redo, so the colours stay as edited.
    RedoWithY();
    EXPECT_EQ(Colours(model()), edited);
    EXPECT_THAT(dialogs.errors, IsEmpty());
}

TEST_F(WindowKeysTest, ANewStepAfterUndoDropsTheRedo)
{
    ApplyFromMenu("tin");
    ApplyFromMenu("lead");
    Undo();
    // A new step after the Undo drops the redone lead, so Y has nothing to redo and the next Undo
    // lands on tin.
    EditWorkspaceColour();
    const auto edited = Colours(model());
    RedoWithY();
    EXPECT_EQ(Colours(model()), edited);
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
}

// Each of these leaves all 38 groups as they were: one Ctrl+Z afterwards undoes the built-in scheme before them.
TEST_F(WindowKeysTest, CommandsThatChangeNoColourAreNoSteps)
{
    ApplyFromMenu("classic");
    ApplyFromMenu("classic");
    const TColor workspace = form.Model().GroupColour(ColourGroup::WorkspaceBackground);
    // Picking the colour the group already has, and cancelling the dialog, both leave the colours
    // unchanged.
    EditWorkspaceColour(workspace);
    EditWorkspaceColour(std::nullopt);
    // A cancelled Open, then three files that fail to open.
    OpenFromMenu(std::nullopt);
    OpenFromMenu(PathIn("missing.col"));
    WriteFile(PathIn("notes.col"), "255 255 255 100\r\nnot a scheme\r\n");
    OpenFromMenu(PathIn("notes.col"));
    WriteFile(PathIn("short.col"), "ColourScheme\r\nshort\r\nData\r\n000 000 000 100\r\n");
    OpenFromMenu(PathIn("short.col"));
    ASSERT_EQ(dialogs.errors.size(), 3U) << "the missing file, the one without a scheme and the short one";
    EXPECT_EQ(Colours(model()), ColoursOf("classic"));

    // A single Undo goes past all of these to bronze, so the second "classic" was no step either.
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("bronze"));
}

TEST_F(WindowKeysTest, ASaveAfterUndoWritesTheBytesOfASaveBeforeTheUndoneStep)
{
    ApplyFromMenu("RUvozO");
    EditWorkspaceColour();
    // The scheme is saved under this name as it stands after the edit; the same name is saved
    // again later for comparison.
    Save(QStringLiteral("Шаг"), PathIn("before"));
    Save(QStringLiteral("other"), PathIn("other"));
    ApplyFromMenu("multifund");
    // Opening the saved file is a step of its own, so the first Undo returns to multifund.
    OpenFromMenu(PathIn("other.col"));
    EXPECT_EQ(files.LoadedText().size(), 63U);
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("multifund"));
    // The second Undo brings back the edited scheme, so a save under the same name must write
    // identical bytes.
    Undo();
    Save(QStringLiteral("Шаг"), PathIn("after"));
    EXPECT_EQ(SavedBytes("after.col"), SavedBytes("before.col"));
}

TEST_F(WindowKeysTest, CtrlOOpensAsTheMenuItemDoesWithTheMenusClosed)
{
    Save(QStringLiteral("tin"), std::nullopt);
    ApplyFromMenu("tin");
    Save(QStringLiteral("tin"), PathIn("tin"));
    ApplyFromMenu("lead");

    // The open dialog's answer is queued before the key, and the menus stay closed throughout.
    dialogs.openAnswers.push_back(PathIn("tin.col"));
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_FALSE(Shown("mfile1"));
    // The Open made by the key is an undoable step.
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("lead"));

    dialogs.openAnswers.push_back(PathIn("missing.col"));
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_THAT(dialogs.errors, ElementsAre(QStringLiteral("Cannot open file ") + PathIn("missing.col") + u'.' + kNoSuchFile));
    // The answer was taken, so the dialog did open before the error.
    EXPECT_THAT(dialogs.openAnswers, IsEmpty());
}

TEST_F(WindowKeysTest, CtrlSShowsTheNamePromptWhereEnterIsOkAndEscIsX)
{
    // Ctrl+S shows the prompt without opening the file menu, and the focus moves to the edit.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Shown("mfile3"));
    EXPECT_FALSE(Shown("mfile1"));
    ASSERT_TRUE(Find("FlatEdit1")->hasFocus());

    Type(QStringLiteral("Draft"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile3"));
    Type(QStringLiteral("lost"));  // the hidden prompt keeps no keyboard

    // This opens the file menu first; Ctrl+S must then leave the menu open.
    Click("FlatButton25");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Shown("mfile1")) << "the menu stays open as with a click on its item";
    EXPECT_EQ(Find<FlatEdit>("FlatEdit1")->selectedText(), QStringLiteral("Draft")) << "offered selected";
    // With "Draft" offered selected, End keeps it and the typing appends, giving the name "Draft
    // 2".
    Press(Qt::Key_End);
    Type(QStringLiteral(" 2"));
    dialogs.saveAnswers.push_back(PathIn("draft"));
    // Return acts as OK, so the save dialog runs and both the prompt and the menu close.
    Press(Qt::Key_Return);
    EXPECT_FALSE(Shown("mfile3"));
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_EQ(SavedBytes("draft.col"), JoinLines(CaptureScheme(model(), "Draft 2")));

    Press(Qt::Key_S, Qt::ControlModifier);
    dialogs.saveAnswers.push_back(PathIn("keypad"));
    // Keypad Enter also acts as OK; the name "Draft 2" is offered again, so the bytes match.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(SavedBytes("keypad.col"), SavedBytes("draft.col"));
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

// Undo and redo in the name edit are those of any text field: the scheme behind the prompt stays
// what the person is about to save. Open and save stay the window's.
TEST_F(WindowKeysTest, TheNameEditUndoesItsTypingAndLeavesOpenAndSaveToTheWindow)
{
    ApplyFromMenu("copper");
    Press(Qt::Key_S, Qt::ControlModifier);
    Type(QStringLiteral("abc"));
    ASSERT_TRUE(Find("FlatEdit1")->hasFocus());
    const auto name = [this] { return Find<FlatEdit>("FlatEdit1")->text(); };

    // With the edit focused, Ctrl+Z undoes its whole typing and leaves the copper scheme alone.
    Undo();
    EXPECT_EQ(name(), QString());
    EXPECT_EQ(Colours(model()), ColoursOf("copper"));
    RedoWithShift();
    EXPECT_EQ(name(), QStringLiteral("abc"));
    Undo();
    RedoWithY();
    EXPECT_EQ(name(), QStringLiteral("abc"));
    EXPECT_EQ(Colours(model()), ColoursOf("copper"));

    // The Open ran, since its cancelled answer was taken, and the prompt stays shown.
    dialogs.openAnswers.push_back(std::nullopt);
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_THAT(dialogs.openAnswers, IsEmpty());
    EXPECT_TRUE(Shown("mfile3"));

    dialogs.saveAnswers.push_back(PathIn("abc"));
    Press(Qt::Key_Return);
    EXPECT_EQ(SavedBytes("abc.col"), JoinLines(CaptureScheme(model(), "abc")));
    EXPECT_EQ(Colours(model()), ColoursOf("copper"));

    // After the save the prompt is gone, so Ctrl+Z undoes the copper step.
    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("bronze")) << "with the prompt gone Ctrl+Z is the window's again";
    EXPECT_EQ(name(), QStringLiteral("abc"));
}

TEST_F(WindowKeysTest, EscClosesTheMenusAndTheChooserAndNothingElse)
{
    ApplyFromMenu("tin");
    // A click on Label15 in the preview opens the chooser GroupBox5.
    QTest::mouseClick(preview, Qt::LeftButton, {}, WindowRect(model(), *model().Find("Label15")).center());
    ASSERT_TRUE(Shown("GroupBox5"));
    // This opens the file menu, then hovering opens its submenu mfile2.
    Click("FlatButton25");
    Hover("FlatButton32");
    Hover("FlatButton26");
    ASSERT_TRUE(Shown("mfile2"));

    // One Esc closes the file menu, its submenu and the chooser, without changing colours or
    // opening the colour dialog.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Shown("mfile1"));
    EXPECT_FALSE(Shown("mfile2"));
    EXPECT_FALSE(Shown("GroupBox5"));
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_THAT(dialogs.colourDialogOpenedOn, IsEmpty());

    Undo();
    EXPECT_EQ(Colours(model()), ColoursOf("bronze")) << "Esc was no step";
}

TEST_F(WindowKeysTest, KeysWorkWhereverThePointerIs)
{
    ApplyFromMenu("lead");
    // Whatever the pointer is over, the keys go to the focused widget, so undo and redo work the
    // same.
    for (const char* under : {"preview", "FlatButton43", "pic1", "mxFlatFormTitle1"}) {
        Hover(under);
        Undo();
        EXPECT_EQ(Colours(model()), ColoursOf("bronze")) << under;
        RedoWithY();
        EXPECT_EQ(Colours(model()), ColoursOf("lead")) << under;
    }
}

TEST_F(WindowKeysTest, WhileAModalDialogIsOpenTheKeysAreItsOwn)
{
    ApplyFromMenu("tin");
    QDialog dialog(&form);
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // The dialog is the active window, so these keys reach no window shortcut: no undo and no
    // Open.
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Colours(model()), ColoursOf("tin"));
    EXPECT_THAT(dialogs.openAnswers, IsEmpty());
}

} // namespace
