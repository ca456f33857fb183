#include "file_contents.h"
#include "scheme_colours.h"
#include "wait_until.h"
#include "wayland_session.h"
#include "window_points.h"

#include <QDir>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace {

// A point of the about window's title strip away from its "X".
constexpr QPoint kAboutStripBlank{150, 12};

// Every test starts the editor afresh on a sway desktop of its own, as a Wayland client or as an
// X program on the desktop's XWayland, and drives it from outside through the seat's pointer and
// keyboard only; it judges by the screen, the compositor's list of windows and the files written.
class WaylandEndToEnd : public testing::TestWithParam<EditorPlatform> {
protected:
    // Here and not in the constructor, so that a window that never shows still gets the report below.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        session_.emplace(folder_.path(), GetParam());
        user_ = &session_->User();
    }

    void TearDown() override
    {
        if (HasFailure() && session_)
            std::cerr << session_->Report().toStdString() << '\n';
    }

    // Where each window is now, by its id.
    std::map<qint64, QRect> Places()
    {
        std::map<qint64, QRect> places;
        for (const SwayWindow& window : user_->Windows())
            places[window.id] = window.geometry;
        return places;
    }

    // The folder gets a short name, since paths into it are typed key by key.
    QTemporaryDir folder_{QDir::temp().filePath(QStringLiteral("wl-XXXXXX"))};
    std::optional<WaylandSession> session_;
    WaylandUser* user_ = nullptr;
    const SchemeColours bronze_ = SchemeColours::Builtin("bronze");
    const SchemeColours copper_ = SchemeColours::Builtin("copper");
};

TEST_P(WaylandEndToEnd, StartsShowingBronze)
{
    EXPECT_TRUE(user_->Shows(bronze_));
}

TEST_P(WaylandEndToEnd, ShowsAHintBelowThePointer)
{
    ASSERT_TRUE(user_->Shows(bronze_));

    EXPECT_TRUE(user_->ShowsHintBelow(WindowPoints::kScreenBackground));
}

// The desktop places the windows; dragging a title strip moves its own window by the offset
// dragged, and no other.
TEST_P(WaylandEndToEnd, EachTitleStripMovesItsOwnWindowByTheOffsetDragged)
{
    ASSERT_TRUE(user_->Shows(bronze_));
    const qint64 about = user_->ShowAbout();

    struct Drag {
        qint64 window;
        QPoint grabbed;
        QPoint offset;
    };
    for (const Drag& drag : {Drag{about, kAboutStripBlank, {-70, 40}}, Drag{user_->MainWindow(), WindowPoints::kTitleStripBlank, {-70, 45}}}) {
        SCOPED_TRACE(drag.window == about ? "the about window" : "the main window");
        std::map<qint64, QRect> expected = Places();
        ASSERT_TRUE(expected.contains(drag.window));
        expected[drag.window].translate(drag.offset);

        user_->DragTitleStrip(drag.window, drag.grabbed, drag.offset);

        EXPECT_EQ(Places(), expected);
    }
    EXPECT_TRUE(user_->Shows(bronze_));
}

TEST_P(WaylandEndToEnd, SavesAndOpensWithTypedNamesAndPaths)
{
    ASSERT_TRUE(user_->Shows(bronze_));
    ASSERT_FALSE(WindowPoints::LookAlike(bronze_, copper_));
    const QString name = QStringLiteral("wayland 1");
    const QString path = folder_.filePath(QStringLiteral("w1"));

    user_->SaveWithKeys(name, path);
    WaitUntil("the saved file", [&] { return !FileContents(path + ".col").isEmpty(); });
    EXPECT_EQ(FileContents(path + ".col").toStdString(), bronze_.SavedFile(name.toStdString()));

    user_->ApplyBuiltinScheme("copper");
    ASSERT_TRUE(user_->Shows(copper_));
    user_->OpenWithKeys(path + ".col");
    EXPECT_TRUE(user_->Shows(bronze_));
}

// With no pointer at all: the about window opened from "О программе", left open behind the main
// window that the desktop's focus key brings to the front, and asked for again; it comes in front
// with the keyboard, and Esc gives the keyboard back to "О программе", where Enter opens the about
// window once more and Tab goes on to "_".
TEST_P(WaylandEndToEnd, TheAboutWindowAskedForAgainComesInFrontAndEscGivesTheKeyboardBack)
{
    ASSERT_TRUE(user_->Shows(bronze_));
    user_->WaitForKeyboardInMainWindow();
    // Tab comes onto the preview's first element; from there backwards round the title buttons:
    // "X", "_", "О программе".
    user_->PressKeysOnly(QStringLiteral("Tab shift+ISO_Left_Tab shift+ISO_Left_Tab shift+ISO_Left_Tab"));
    ASSERT_TRUE(user_->ShowsFocusMark(WindowPoints::kAboutButtonBounds, WindowPoints::kMinimiseButtonBounds));
    user_->PressKeysOnly(QStringLiteral("Return"));
    const qint64 first = user_->WaitForAboutInFront();

    user_->BringMainWindowToFront(first);
    user_->PressKeysOnly(QStringLiteral("Return"));
    const qint64 again = user_->WaitForAboutInFront();
    user_->PressKeysOnly(QStringLiteral("Escape"));
    user_->WaitForClosing(again);

    user_->PressKeysOnly(QStringLiteral("Return"));
    const qint64 third = user_->WaitForAboutInFront();
    user_->PressKeysOnly(QStringLiteral("Escape"));
    user_->WaitForClosing(third);
    ASSERT_TRUE(user_->ShowsFocusMark(WindowPoints::kAboutButtonBounds, WindowPoints::kMinimiseButtonBounds));
    user_->PressKeysOnly(QStringLiteral("Tab"));
    EXPECT_TRUE(user_->ShowsFocusMark(WindowPoints::kMinimiseButtonBounds, WindowPoints::kAboutButtonBounds));
}

TEST_P(WaylandEndToEnd, CloseButtonEndsTheProgram)
{
    ASSERT_TRUE(user_->Shows(bronze_));

    user_->CloseMainWindow();

    EXPECT_EQ(session_->WaitForEnd(), 0);
    EXPECT_TRUE(user_->Windows().empty());
}

std::string PlatformName(const testing::TestParamInfo<EditorPlatform>& info)
{
    return info.param == EditorPlatform::Wayland ? "Wayland" : "XWayland";
}

INSTANTIATE_TEST_SUITE_P(, WaylandEndToEnd, testing::Values(EditorPlatform::Wayland, EditorPlatform::XWayland), PlatformName);

} // namespace
