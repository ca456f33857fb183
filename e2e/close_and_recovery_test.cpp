#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"

#include <QColor>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

using Closing = EditorUser::Closing;

// The question's buttons are "Да", the default, "Нет" and "Отмена": Tab moves on to "Нет". Not its
// Alt+Н, which this keyboard lacks: xdotool would map the key for the moment of the press, and an
// editor that reads the keyboard's map a moment late reads the map without it.
const QString kNo = QStringLiteral("Tab space");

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

} // namespace
