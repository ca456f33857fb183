/*
 * Tests TitleStrip in a 300 by 100 frameless window at a known place: its picture drawn from the
 * corner, a drag moving the window by the strip's own fallback, and a FlatButton hosted in the
 * strip that neither drags nor clicks when released away.
 */
#include "title_strip.h"

#include "flat_button.h"
#include "grabbed_pixel.h"
#include "qt_printers.h"

#include <QPainter>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>

namespace {

class TitleStripTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(kStart.x(), kStart.y(), 300, 100);
        strip.setGeometry(0, 0, 300, 25);
        button.setGeometry(250, 4, 17, 17);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Every test measures movement from kStart, so the window must start exactly there.
        ASSERT_EQ(window.pos(), kStart);
    }

    static constexpr QPoint kStart{116, 104};
    QWidget window;
    TitleStrip strip{&window};
    FlatButton button{QStringLiteral("X"), &strip};
};

TEST_F(TitleStripTest, DrawsItsPictureFromTheTopLeftCorner)
{
    strip.setPicture(ScaledPicture(QSize(20, 10), ScaledPicture::Ground::Opaque,
                                   [](QPainter& painter) { painter.fillRect(0, 0, 20, 10, QColor(10, 36, 106)); }));

    EXPECT_EQ(GrabbedPixel(strip, QPoint(0, 0)), QColor(10, 36, 106));
    EXPECT_EQ(GrabbedPixel(strip, QPoint(19, 9)), QColor(10, 36, 106));
}

// Here the strip moves the window itself: the offscreen platform, like an X server with no
// window manager, does not move windows for their programs.
TEST_F(TitleStripTest, DraggingMovesTheWindowWithThePointerUntilRelease)
{
    // Confirms the platform refuses a system move, so what follows tests the strip's own dragging.
    ASSERT_FALSE(window.windowHandle()->startSystemMove());

    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseMove(&strip, QPoint(150, 13));
    // From (50, 10) to (150, 13) in strip coordinates is 100 right and 3 down; the window follows
    // by the same.
    EXPECT_EQ(window.pos(), kStart + QPoint(100, 3));

    // The grabbed point is under the pointer again, at the strip's own (50, 10).
    QTest::mouseMove(&strip, QPoint(40, 10));
    EXPECT_EQ(window.pos(), kStart + QPoint(90, 3));

    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseMove(&strip, QPoint(80, 20));
    EXPECT_EQ(window.pos(), kStart + QPoint(90, 3));
}

TEST_F(TitleStripTest, APressOnAHostedButtonDoesNotDrag)
{
    int clicks = 0;
    QObject::connect(&button, &FlatButton::clicked, [&clicks] { ++clicks; });

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(&button, QPoint(-92, 8));
    // (-92, 8) lies outside the 17 by 17 button, so releasing there emits no click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(-92, 8));

    EXPECT_EQ(window.pos(), kStart);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
