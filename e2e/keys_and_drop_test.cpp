#include "editor_test.h"
#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "window_points.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

// Two built-in schemes of a round, and a third that the saved file is opened and dropped over.
struct KeyRound {
    std::string_view first;
    std::string_view second;
    std::string_view other;
};

constexpr std::array kRounds{
    KeyRound{"tin", "copper", "multifund"},
    KeyRound{"RODazaz", "lead", "classic"},
    KeyRound{"RUvozO", "multifund", "copper"},
};

// One editor, used round after round with the keyboard as a person uses it: undo and redo of
// built-in schemes judged by the screen, saving and opening with Ctrl+S and Ctrl+O through names
// and paths typed whole, undo and redo of a slip in the name prompt, and Esc on the open menus;
// then the saved file dragged onto the window.
class KeysAndDropEndToEnd : public EditorTest {
protected:
    KeysAndDropEndToEnd()
        : EditorTest(QStringLiteral("keys"))
    {
    }

    // `before` is what the screen shows when the round begins; the round ends showing its other scheme.
    void Round(int number, const KeyRound& round, const SchemeColours& before)
    {
        const SchemeColours first = SchemeColours::Builtin(round.first);
        const SchemeColours second = SchemeColours::Builtin(round.second);
        const SchemeColours other = SchemeColours::Builtin(round.other);
        ASSERT_FALSE(WindowPoints::LookAlike(before, first));
        ASSERT_FALSE(WindowPoints::LookAlike(first, second));
        ASSERT_FALSE(WindowPoints::LookAlike(first, other));

        user_->ApplyBuiltinScheme(round.first);
        user_->ApplyBuiltinScheme(round.second);
        ASSERT_TRUE(user_->Shows(second));
        user_->PressKeys(QStringLiteral("ctrl+z"));
        ASSERT_TRUE(user_->Shows(first));
        user_->PressKeys(QStringLiteral("ctrl+z"));
        ASSERT_TRUE(user_->Shows(before));
        user_->PressKeys(QStringLiteral("ctrl+y"));
        ASSERT_TRUE(user_->Shows(first));
        user_->PressKeys(QStringLiteral("ctrl+shift+z"));
        ASSERT_TRUE(user_->Shows(second));
        user_->PressKeys(QStringLiteral("ctrl+z"));
        ASSERT_TRUE(user_->Shows(first));

        const QString name = QStringLiteral("keys %1").arg(number);
        const QString path = folder_.filePath(QStringLiteral("k%1").arg(number));
        user_->SaveWithKeys(name, path);
        WaitUntil("the saved file", [&] { return !FileContents(path + ".col").isEmpty(); });
        EXPECT_EQ(FileContents(path + ".col").toStdString(), first.SavedFile(name.toStdString()));

        // In the name prompt the undo keys take back the typing, and the colours stay.
        const QString again = path + QStringLiteral("again");
        user_->SaveWithKeysTakingBackASlip(QStringLiteral("oops"), again);
        WaitUntil("the file saved again", [&] { return !FileContents(again + ".col").isEmpty(); });
        EXPECT_EQ(FileContents(again + ".col").toStdString(), first.SavedFile(name.toStdString()));
        ASSERT_TRUE(user_->Shows(first));

        user_->ApplyBuiltinScheme(round.other);
        ASSERT_TRUE(user_->Shows(other));
        user_->OpenWithKeys(path + ".col");
        ASSERT_TRUE(user_->Shows(first));

        user_->OpenFileMenuAndSubmenu();
        user_->PressKeys(QStringLiteral("Escape"));
        ASSERT_TRUE(user_->MenusClosed());
        ASSERT_TRUE(user_->Shows(first));

        user_->ApplyBuiltinScheme(round.other);
        ASSERT_TRUE(user_->Shows(other));
        user_->DropFiles({path + ".col"}, WindowPoints::kScreenBackground);
        ASSERT_TRUE(user_->Shows(first));
        user_->PressKeys(QStringLiteral("ctrl+z"));
        ASSERT_TRUE(user_->Shows(other));

        // Two files are refused. A file manager built on Qt drops them all the same, and the
        // window says why in a message box; a GTK one would not drop them at all.
        user_->DropFiles({path + ".col", path + ".col"}, WindowPoints::kScreenBackground);
        user_->CloseTheBox();
        EXPECT_TRUE(user_->Shows(other));
    }
};

TEST_F(KeysAndDropEndToEnd, UndoRedoSaveOpenEscAndDropRoundAfterRound)
{
    SchemeColours shown = SchemeColours::Builtin("bronze");
    for (std::size_t number = 0; number < kRounds.size() && !HasFailure(); ++number) {
        SCOPED_TRACE("round " + std::to_string(number));
        try {
            Round(static_cast<int>(number), kRounds[number], shown);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        shown = SchemeColours::Builtin(kRounds[number].other);
    }
}

} // namespace
