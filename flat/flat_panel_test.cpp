/*
 * Tests FlatPanel by its pixels and its pointer input: a grabbed image checked at the face and
 * along each edge, and a click on a child panel that must not reach the CountingWindow beneath it.
 */
#include "flat_panel.h"

#include "counting_window.h"
#include "qt_printers.h"

#include <QImage>
#include <QTest>

#include <gmock/gmock.h>

namespace {

TEST(FlatPanelTest, DrawsTheFaceWithALightTopLeftAndADarkBottomRightEdge)
{
    const QColor face(10, 36, 106);
    const QColor light(166, 202, 240);
    const QColor dark(255, 0, 0);
    FlatPanel panel;
    panel.resize(40, 30);
    panel.setColor(face);
    panel.setColorHighLight(light);
    panel.setColorShadow(dark);

    const QImage image = panel.grab().toImage();

    // On a 40 by 30 panel, x 39 and y 29 are the last column and row; (39, 0) and (0, 29) show
    // that the dark edge takes both corners it shares with the light one.
    EXPECT_EQ(image.pixelColor(20, 15), face);
    EXPECT_EQ(image.pixelColor(0, 0), light);
    EXPECT_EQ(image.pixelColor(20, 0), light);
    EXPECT_EQ(image.pixelColor(0, 15), light);
    EXPECT_EQ(image.pixelColor(39, 0), dark);
    EXPECT_EQ(image.pixelColor(39, 15), dark);
    EXPECT_EQ(image.pixelColor(20, 29), dark);
    EXPECT_EQ(image.pixelColor(0, 29), dark);
}

TEST(FlatPanelTest, KeepsAPressOnItsFaceFromTheWindow)
{
    CountingWindow window;
    window.resize(100, 100);
    FlatPanel panel(&window);
    panel.setGeometry(10, 10, 50, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // (20, 20) lies inside the panel's 50 by 50 face, so only a press the panel lets through would
    // be counted.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(20, 20));

    EXPECT_EQ(window.presses, 0);
}

}  // namespace
