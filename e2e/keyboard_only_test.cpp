#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

// A person who uses no pointer: every step below is keys alone (the clicks on the window's border
// that hand the window the keyboard aside), in one running editor.
class KeyboardOnlyEndToEnd : public EditorTest {
protected:
    KeyboardOnlyEndToEnd()
        : EditorTest(QStringLiteral("kbd"))
    {
    }
};

TEST_F(KeyboardOnlyEndToEnd, ColourASoftKeySaveItAndApplySchemesFromTheMenu)
{
    const QColor typed(0x12, 0x34, 0x56);
    const SchemeColours edited = SchemeColours::Builtin("bronze").With(ColourGroup::SoftKeyBackground, typed);

    // The standby screen, its operator, date and time, then its left soft key; Enter opens the
    // chooser with "Шрифт" first, Right goes to "Фон", Enter opens the colour dialog.
    user_->PressKeys(QStringLiteral("Tab Tab Tab Tab Tab Return Right Return"));
    user_->AnswerColourDialog(typed);
    ASSERT_TRUE(user_->Shows(edited));

    const QString name = QStringLiteral("keyboard");
    const QString path = folder_.filePath(QStringLiteral("keyboard"));
    user_->SaveWithKeys(name, path);
    WaitUntil("the saved file", [&] { return !FileContents(path + ".col").isEmpty(); });
    EXPECT_EQ(FileContents(path + ".col").toStdString(), edited.SavedFile(name.toStdString()));

    // F10 opens "Файл" on "Новое    >>", Right its schemes from "tin" down.
    user_->PressKeys(QStringLiteral("F10 Right Down Down Down Return"));
    ASSERT_TRUE(user_->Shows(SchemeColours::Builtin("classic")));
    ASSERT_TRUE(user_->MenusClosed());
    user_->PressKeys(QStringLiteral("F10 Right Left Escape"));
    ASSERT_TRUE(user_->MenusClosed());
    user_->PressKeys(QStringLiteral("F10 Return Up Return"));
    ASSERT_TRUE(user_->Shows(SchemeColours::Builtin("multifund")));
    ASSERT_TRUE(user_->MenusClosed());
}

}  // namespace
