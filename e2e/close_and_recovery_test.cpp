#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

using Closing = EditorUser::Closing;

// The questions' buttons are "Да", the default, "Нет" and, in the closing question, "Отмена": Tab
// moves on to "Нет". Not its
// Alt+Н, which this keyboard lacks: xdotool would map the key for the moment of the press, and an
// editor that reads the keyboard's map a moment late reads the map without it.
const QString kNo = QStringLiteral("Tab space");
// In the question of replacing a file "Нет" is the default, and Tab moves on to "Да".
const QString kYesToReplacing = QStringLiteral("Tab space");

// Closing the editor with colours not saved and with colours to be had elsewhere, and getting back
// the colours of an editor that was killed; under a window manager, which Alt+F4 needs.
class CloseAndRecoveryEndToEnd : public EditorTest {
protected:
    CloseAndRecoveryEndToEnd()
        : EditorTest(QStringLiteral("close"), QStringLiteral(OPENBOX_PROGRAM))
    {
    }

    QStringList StateFiles() const
    {
        return QDir(session_->StateFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    // The workspace recoloured through the colour dialog: a step that leaves the colours unsaved.
    SchemeColours Recolour(const SchemeColours& before, const QColor& colour)
    {
        user_->PickColour(WindowPoints::kScreenBackground, colour);
        const SchemeColours after = before.With(ColourGroup::WorkspaceBackground, colour);
        EXPECT_TRUE(user_->Shows(after));
        return after;
    }
};

TEST_F(CloseAndRecoveryEndToEnd, UnsavedColoursAskOnEveryWayOfClosingEscKeepsThemNoLetsThemGo)
{
    const SchemeColours edited = Recolour(SchemeColours::Builtin("bronze"), QColor(12, 200, 34));
    for (const Closing way : {Closing::CloseButton, Closing::ExitItem, Closing::AltF4, Closing::CtrlQ}) {
        SCOPED_TRACE("closing way " + std::to_string(static_cast<int>(way)));
        user_->Close(way);
        user_->AnswerTheBox(QStringLiteral("Escape"));
        // The file menu "Выход" was clicked in stays open, as it was.
        if (way == Closing::ExitItem)
            user_->CloseFileMenu();
        ASSERT_TRUE(user_->Shows(edited));
        ASSERT_TRUE(session_->EditorRuns());
    }
    user_->Close(Closing::CloseButton);
    user_->AnswerTheBox(kNo);
    EXPECT_TRUE(session_->EditorEnded());
    EXPECT_EQ(StateFiles(), QStringList());
}

TEST_F(CloseAndRecoveryEndToEnd, YesSavesUnderATypedNameAndPathThenTheProgramEnds)
{
    const SchemeColours edited = Recolour(SchemeColours::Builtin("bronze"), QColor(250, 5, 90));
    user_->Close(Closing::CloseButton);
    user_->AnswerTheBox(QStringLiteral("Return"));
    const QString path = folder_.filePath(QStringLiteral("kept"));
    user_->SaveInThePrompt(QStringLiteral("kept colours"), path);
    EXPECT_TRUE(session_->EditorEnded());
    EXPECT_EQ(FileContents(path + ".col").toStdString(), edited.SavedFile("kept colours"));
    EXPECT_EQ(StateFiles(), QStringList());
}

TEST_F(CloseAndRecoveryEndToEnd, ABuiltinSchemeOnlyEndsAtOnce)
{
    user_->ApplyBuiltinScheme("classic");
    ASSERT_TRUE(user_->Shows(SchemeColours::Builtin("classic")));
    user_->Close(Closing::CloseButton);
    EXPECT_TRUE(session_->EditorEnded()) << "a question would have held it";
}

TEST_F(CloseAndRecoveryEndToEnd, AKilledEditorsColoursAreOfferedBackAtTheNextStart)
{
    const SchemeColours bronze = SchemeColours::Builtin("bronze");
    user_->ApplyBuiltinScheme("tin");
    const SchemeColours killed = Recolour(SchemeColours::Builtin("tin"), QColor(40, 80, 160));
    // The editor keeps them once the step is on the screen; it is killed only once they are kept.
    const QString recovery = QDir(session_->StateFolder()).filePath(QStringLiteral("recovery-1.col"));
    WaitUntil("the colours to be kept", [&] { return FileContents(recovery).toStdString() == killed.SavedFile("recovered"); });

    session_->KillEditor();
    StartEditor({}, EditorUser::AtStart::BoxLeftOpen);
    const QRect box = user_->WaitForTheBox();
    EXPECT_TRUE(user_->ShowsAround(bronze, box));
    user_->AnswerTheBox(QStringLiteral("Return"));
    EXPECT_TRUE(user_->Shows(killed));
    user_->PressKeys(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(user_->Shows(bronze));
}

// A link in the state folder, under a recovery file's name, to a person's scheme: the editor names
// it in a box at the start and neither offers nor writes it; the colours a killed editor left
// beside it are offered, and the person's scheme stays as it was.
TEST_F(CloseAndRecoveryEndToEnd, ALinkInTheStateFolderIsNamedNeverOfferedOrWritten)
{
    const SchemeColours killed = Recolour(SchemeColours::Builtin("bronze"), QColor(160, 40, 80));
    const QDir state(session_->StateFolder());
    WaitUntil("the colours to be kept",
              [&] { return FileContents(state.filePath(QStringLiteral("recovery-1.col"))).toStdString() == killed.SavedFile("recovered"); });
    session_->KillEditor();
    ASSERT_TRUE(QFile::rename(state.filePath(QStringLiteral("recovery-1.col")), state.filePath(QStringLiteral("recovery-3.col"))));
    const QString theirs = folder_.filePath(QStringLiteral("my.col"));
    const std::string theirBytes = SchemeColours::Builtin("tin").SavedFile("my tin");
    QFile mine(theirs);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly) && mine.write(theirBytes.data(), theirBytes.size()) == qint64(theirBytes.size()));
    mine.close();
    ASSERT_TRUE(QFile::link(theirs, state.filePath(QStringLiteral("recovery-1.col"))));

    StartEditor({}, EditorUser::AtStart::BoxLeftOpen);
    user_->AnswerTheBox(QStringLiteral("Return"));  // what was left alone
    user_->AnswerTheBox(QStringLiteral("Return"));  // the offer: "Да"
    EXPECT_TRUE(user_->Shows(killed));
    WaitUntil("the colours to be kept in the next slot",
              [&] { return FileContents(state.filePath(QStringLiteral("recovery-2.col"))).toStdString() == killed.SavedFile("recovered"); });
    user_->Close(Closing::CloseButton);
    user_->AnswerTheBox(kNo);
    EXPECT_TRUE(session_->EditorEnded());
    EXPECT_EQ(FileContents(theirs).toStdString(), theirBytes);
    EXPECT_EQ(QFileInfo(state.filePath(QStringLiteral("recovery-1.col"))).symLinkTarget(), theirs);
    EXPECT_EQ(StateFiles(), QStringList{QStringLiteral("recovery-1.col")});
}

// "Нет" to replacing a file, its default, or the question put away, goes back to the save dialog
// with the name still typed: Enter there asks again, and "Да" at last replaces the file.
TEST_F(CloseAndRecoveryEndToEnd, NoToReplacingGoesBackToTheSaveDialogWithTheNameStillTyped)
{
    const QString path = folder_.filePath(QStringLiteral("old"));
    QFile old(path + ".col");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("keep me") == 7);
    old.close();
    const SchemeColours edited = Recolour(SchemeColours::Builtin("bronze"), QColor(90, 30, 200));

    user_->StartSaveAs(QStringLiteral("mine"), path);
    for (const QString& notNow : {QStringLiteral("Return"), QStringLiteral("Escape")}) {
        user_->AnswerTheBox(notNow);
        user_->AcceptTheFileDialog();
    }
    EXPECT_EQ(FileContents(path + ".col"), QByteArray("keep me"));
    user_->AnswerTheBox(kYesToReplacing);
    WaitUntil("the file to be replaced", [&] { return FileContents(path + ".col").toStdString() == edited.SavedFile("mine"); });
    user_->Close(Closing::CloseButton);
    EXPECT_TRUE(session_->EditorEnded()) << "saved: nothing to ask";
}

// Ctrl+Q is the program's, in the about window too: with colours unsaved it asks, as in the main window.
TEST_F(CloseAndRecoveryEndToEnd, CtrlQInTheAboutWindowClosesTheProgramAsInTheMainWindow)
{
    Recolour(SchemeColours::Builtin("bronze"), QColor(200, 120, 10));
    for (const QString& answer : {QStringLiteral("Escape"), kNo}) {
        ASSERT_TRUE(session_->EditorRuns());
        user_->PressKeysInTheAboutWindow(user_->ShowAboutWindow(), QStringLiteral("ctrl+q"));
        user_->AnswerTheBox(answer);
    }
    EXPECT_TRUE(session_->EditorEnded());

    StartEditor();
    user_->PressKeysInTheAboutWindow(user_->ShowAboutWindow(), QStringLiteral("ctrl+q"));
    EXPECT_TRUE(session_->EditorEnded()) << "nothing unsaved: no question";
}

// Putting the recovery question away with Esc or Alt+F4 leaves the colours for the next start;
// only "Нет" lets them go.
TEST_F(CloseAndRecoveryEndToEnd, PuttingTheRecoveryQuestionAwayKeepsTheColoursOnlyNoLetsThemGo)
{
    const SchemeColours bronze = SchemeColours::Builtin("bronze");
    const SchemeColours killed = Recolour(bronze, QColor(40, 160, 80));
    const QString recovery = QDir(session_->StateFolder()).filePath(QStringLiteral("recovery-1.col"));
    WaitUntil("the colours to be kept", [&] { return FileContents(recovery).toStdString() == killed.SavedFile("recovered"); });
    session_->KillEditor();

    for (const QString& putAway : {QStringLiteral("Escape"), QStringLiteral("alt+F4")}) {
        StartEditor({}, EditorUser::AtStart::BoxLeftOpen);
        user_->AnswerTheBox(putAway);
        EXPECT_TRUE(user_->Shows(bronze));
        EXPECT_EQ(StateFiles().filter(QStringLiteral(".col")).size(), 1) << "kept after " << putAway.toStdString();
        user_->Close(Closing::CloseButton);
        ASSERT_TRUE(session_->EditorEnded());
    }
    StartEditor({}, EditorUser::AtStart::BoxLeftOpen);
    user_->AnswerTheBox(kNo);
    EXPECT_TRUE(user_->Shows(bronze));
    user_->Close(Closing::CloseButton);
    EXPECT_TRUE(session_->EditorEnded());
    EXPECT_EQ(StateFiles(), QStringList());
}

} // namespace
