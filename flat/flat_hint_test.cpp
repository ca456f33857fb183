/*
 * Tests FlatHint's timing and hint lookup in a window with fixed children, and HintWindow's
 * placement, wrapping and drawing. The fixture finds the hint's timer by name and, after checking
 * its interval, fires its timeout at once, so no test waits for the real delays. showOver moves
 * the pointer and expires the show delay.
 */
#include "flat_hint.h"

#include "desktop_colours.h"
#include "qt_printers.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

namespace {

// The window: elements "A" and "B" side by side, bare window to their right, and
// below them one widget with two hinted halves and a strip without a hint.
class FlatHintTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(50, 50, 300, 100);
        a.setGeometry(0, 0, 100, 50);
        b.setGeometry(100, 0, 100, 50);
        drawn.setGeometry(0, 50, 300, 50);
        childOfA.setGeometry(10, 10, 30, 20);
        hint.setHint(&a, QStringLiteral("A"));
        hint.setHint(&b, QStringLiteral("B"));
        hint.setHintSource(&drawn, [](QPoint at) {
            if (at.x() < 100)
                return QStringLiteral("left");
            return at.x() < 200 ? QStringLiteral("right") : QString();
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // timer_ is a child of the hint named hintTimer, so it is found by that name.
        timer = hint.findChild<QTimer*>(QStringLiteral("hintTimer"));
        ASSERT_NE(timer, nullptr);
    }

    // Ends on the bare window, where no hint applies.
    void TearDown() override { QTest::mouseMove(&window, QPoint(250, 20)); }

    // Ends the pending delay at once, as its expiry would, after checking that
    // it is the one expected.
    void expire(std::chrono::milliseconds expected)
    {
        ASSERT_TRUE(timer->isActive());
        ASSERT_EQ(timer->intervalAsDuration(), expected);
        timer->stop();
        // Emits timeout by name, reaching the hint's handler as a real expiry would.
        QMetaObject::invokeMethod(timer, "timeout");
    }

    void showOver(QWidget& widget, QPoint at)
    {
        QTest::mouseMove(&widget, at);
        expire(FlatHint::kShowDelay);
    }

    QWidget window;
    QWidget a{&window};
    QWidget b{&window};
    QWidget drawn{&window};
    QLabel childOfA{QStringLiteral("label"), &a};
    FlatHint hint;
    QTimer* timer = nullptr;
};

TEST_F(FlatHintTest, ShowsTheHintAfterTheShowDelayAndHidesItAfterTheHideDelay)
{
    QTest::mouseMove(&a, QPoint(80, 40));
    // The move only starts the show delay.
    EXPECT_FALSE(hint.isShowing());

    expire(FlatHint::kShowDelay);
    EXPECT_TRUE(hint.isShowing());
    EXPECT_EQ(hint.shownText(), QStringLiteral("A"));

    expire(FlatHint::kHideDelay);
    EXPECT_FALSE(hint.isShowing());
}

TEST_F(FlatHintTest, AnExpiredHintStaysHiddenWhileThePointerStaysOnItsElement)
{
    showOver(a, QPoint(80, 40));
    expire(FlatHint::kHideDelay);

    // This gives the same hint as before, so nothing restarts.
    QTest::mouseMove(&a, QPoint(85, 45));

    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(hint.isShowing());
}

TEST_F(FlatHintTest, TheNextElementsHintFollowsQuicklyWhileOneIsShown)
{
    showOver(a, QPoint(80, 40));

    // Moving to B while A shows hides A at once and starts the short follow delay.
    QTest::mouseMove(&b, QPoint(20, 20));
    EXPECT_FALSE(hint.isShowing());
    expire(FlatHint::kFollowDelay);

    EXPECT_EQ(hint.shownText(), QStringLiteral("B"));
}

TEST_F(FlatHintTest, AfterAPlaceWithoutHintTheNextHintWaitsTheFullDelay)
{
    showOver(a, QPoint(80, 40));

    // The bare window has no hint, which stops the timer and ends following, so B waits the full
    // show delay.
    QTest::mouseMove(&window, QPoint(250, 20));
    EXPECT_FALSE(hint.isShowing());
    EXPECT_FALSE(timer->isActive());

    QTest::mouseMove(&b, QPoint(20, 20));
    expire(FlatHint::kShowDelay);
    EXPECT_EQ(hint.shownText(), QStringLiteral("B"));
}

TEST_F(FlatHintTest, AChildWithoutAHintShowsItsParentsHint)
{
    // (5, 5) is in the label, which has no hint, so the lookup climbs to a.
    showOver(childOfA, QPoint(5, 5));

    EXPECT_EQ(hint.shownText(), QStringLiteral("A"));
}

TEST_F(FlatHintTest, OneWidgetCanShowADifferentHintForEachOfItsElements)
{
    // The source for drawn answers left below x 100, right below 200, and nothing from 200 on.
    showOver(drawn, QPoint(50, 20));
    EXPECT_EQ(hint.shownText(), QStringLiteral("left"));

    // (60, 25) gives the same left, so the shown hint stays without a new delay.
    QTest::mouseMove(&drawn, QPoint(60, 25));
    EXPECT_EQ(hint.shownText(), QStringLiteral("left"));

    // A different hint while one is shown follows after kFollowDelay.
    QTest::mouseMove(&drawn, QPoint(150, 20));
    expire(FlatHint::kFollowDelay);
    EXPECT_EQ(hint.shownText(), QStringLiteral("right"));

    QTest::mouseMove(&drawn, QPoint(250, 20));
    EXPECT_FALSE(hint.isShowing());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FlatHintTest, AMousePressHidesTheHint)
{
    showOver(a, QPoint(80, 40));

    // The press alone cancels; the release is not among the cancelling events.
    QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(80, 40));
    QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(80, 40));

    EXPECT_FALSE(hint.isShowing());
    EXPECT_FALSE(timer->isActive());
}

// The window dragged so that its lower part hangs below the screen: the hint of an element near
// the bottom edge comes above the pointer, on the screen.
TEST_F(FlatHintTest, NearTheBottomOfTheScreenTheHintComesAboveThePointer)
{
    const QRect screen = window.screen()->availableGeometry();
    // The window's top is 40 pixels above the screen's bottom, so point (80, 30) of a lies 10
    // pixels above it, where the hint is expected above the pointer.
    window.move(screen.left() + 50, screen.bottom() - 40);
    showOver(a, QPoint(80, 30));

    HintWindow* box = nullptr;
    // The hint window is private to FlatHint, so the visible HintWindow is found among the
    // top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<HintWindow*>(top); candidate && candidate->isVisible())
            box = candidate;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(screen.contains(box->geometry())) << testing::PrintToString(box->geometry());
    EXPECT_EQ(box->geometry().bottom(), a.mapToGlobal(QPoint(80, 30)).y() - HintWindow::kAbovePointer);
}

enum class Side { Below, Above };

// One pointer place, and the side of it where the hint is expected.
struct EdgeCase {
    const char* name;
    // Builds the pointer from the available screen geometry, so each case follows the screen the
    // test runs on.
    QPoint (*pointer)(const QRect& screen);
    Side side;
};

class HintWindowEdgeTest : public testing::TestWithParam<EdgeCase> {};

// Wholly on the screen wherever the pointer is; below it unless there is no room there.
TEST_P(HintWindowEdgeTest, StaysOnTheScreenBesideThePointer)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint pointer = GetParam().pointer(screen);
    HintWindow hint;
    hint.showText(QStringLiteral("Изменить цвет шрифта некоторых внутренних приложений (будильник, секундомер, "
                                 "таймер и т.д.)"),
                  pointer);
    const QRect placed = hint.geometry();

    EXPECT_TRUE(screen.contains(placed)) << testing::PrintToString(placed);
    // The pointer itself must stay uncovered, whichever side the hint takes.
    EXPECT_FALSE(placed.contains(pointer)) << testing::PrintToString(placed);
    if (GetParam().side == Side::Below)
        EXPECT_EQ(placed.top(), pointer.y() + HintWindow::kBelowPointer.y());
    else
        EXPECT_EQ(placed.bottom(), pointer.y() - HintWindow::kAbovePointer);
    // Horizontally, the hint starts at the pointer when the widest hint fits to its right;
    // otherwise its right edge meets the screen's right.
    if (pointer.x() + HintWindow::kMaxWidth <= screen.right())
        EXPECT_EQ(placed.left(), pointer.x());
    else
        EXPECT_EQ(placed.right(), screen.right());
}

// Each case's name becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Pointers, HintWindowEdgeTest,
    testing::Values(EdgeCase{"Middle", [](const QRect& s) { return s.center(); }, Side::Below},
                    EdgeCase{"LeftEdge", [](const QRect& s) { return QPoint(s.left(), s.center().y()); }, Side::Below},
                    EdgeCase{"TopEdge", [](const QRect& s) { return QPoint(s.center().x(), s.top()); }, Side::Below},
                    EdgeCase{"RightEdge", [](const QRect& s) { return QPoint(s.right(), s.center().y()); }, Side::Below},
                    EdgeCase{"BottomEdge", [](const QRect& s) { return QPoint(s.center().x(), s.bottom()); }, Side::Above},
                    EdgeCase{"JustAboveTheBottomEdge", [](const QRect& s) { return s.bottomLeft() - QPoint(0, 30); },
                             Side::Above},
                    EdgeCase{"TopLeftCorner", [](const QRect& s) { return s.topLeft(); }, Side::Below},
                    EdgeCase{"BottomRightCorner", [](const QRect& s) { return s.bottomRight(); }, Side::Above}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(HintWindowTest, WrapsLongTextWithinTheMaximumWidth)
{
    HintWindow shortHint;
    shortHint.showText(QStringLiteral("Изменить"), QPoint(10, 10));
    HintWindow longHint;
    longHint.showText(QStringLiteral("Изменить цвет шрифта некоторых внутренних приложений (будильник, секундомер, "
                                     "таймер и т.д.)"),
                      QPoint(10, 10));

    // The short hint stays narrower than the maximum. The long one is held to it and wraps to at
    // least one and a half times the short one's height.
    EXPECT_LT(shortHint.width(), HintWindow::kMaxWidth);
    EXPECT_LE(longHint.width(), HintWindow::kMaxWidth);
    EXPECT_GE(longHint.height(), 3 * shortHint.height() / 2);
}

TEST(HintWindowTest, DrawsAFramedWhiteBoxWithTheDesktopStripOnTheLeft)
{
    HintWindow hint;
    hint.showText(QStringLiteral("Изменить цвет фона внутреннего меню"), QPoint(10, 10));
    const QImage image = hint.grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;

    // The frame shows as black corners, the desktop colour appears two pixels in at the left, and
    // white fills the inside at the right.
    EXPECT_EQ(image.pixelColor(0, 0), Qt::black);
    EXPECT_EQ(image.pixelColor(right, bottom), Qt::black);
    EXPECT_EQ(image.pixelColor(2, bottom - 1), kDesktopColour);
    EXPECT_EQ(image.pixelColor(right - 1, bottom - 1), Qt::white);
}

}  // namespace
