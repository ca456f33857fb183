/*
 * Tests FlatGroupBox by grabbing its pixels, and by moving the pointer over it and over a child
 * label inside it.
 */
#include "flat_group_box.h"

#include "counting_window.h"
#include "qt_printers.h"
#include "window_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

namespace {

class FlatGroupBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 260, 100);
        // The caption in the contact box's font, whatever other fonts the machine has.
        window.setFont(WindowFont(kEightPointPixels, true));
        box.setGeometry(8, 8, 217, 63);
        box.setColorBorder(kBorder);
        label.move(120, 16);
        // A label that watches the pointer, as links do, and lets the move pass on.
        label.setMouseTracking(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The pointer starts over the bare window, outside the box, and the window's move count is
        // reset after that move.
        QTest::mouseMove(&window, QPoint(250, 90));
        window.moves = 0;
    }

    static constexpr QColor kBorder{10, 36, 106};
    CountingWindow window;
    FlatGroupBox box{QStringLiteral("Об авторе..."), &window};
    QLabel label{QStringLiteral("ICQ:"), &box};
};

TEST_F(FlatGroupBoxTest, FramesItsAreaAndBreaksTheTopLineForTheCaption)
{
    const QImage image = box.grab().toImage();
    // The top line sits half a font height down. The caption's filled area starts 8 pixels in and
    // runs its advance plus 4, so captionEnd + 10 lies past it on the line.
    const int frameTop = QFontMetrics(box.font()).height() / 2;
    const int captionEnd = 8 + QFontMetrics(box.font()).horizontalAdvance(box.title());

    EXPECT_EQ(image.pixelColor(0, frameTop), kBorder);
    EXPECT_EQ(image.pixelColor(0, 62), kBorder);
    EXPECT_EQ(image.pixelColor(216, 40), kBorder);
    EXPECT_EQ(image.pixelColor(100, 62), kBorder);
    EXPECT_EQ(image.pixelColor(captionEnd + 10, frameTop), kBorder);
    // (9, frameTop) falls inside the caption's area, which covers the line there.
    EXPECT_NE(image.pixelColor(9, frameTop), kBorder);
    EXPECT_NE(image.pixelColor(0, frameTop - 1), kBorder);
}

TEST_F(FlatGroupBoxTest, ReportsMovesOverItsFreeAreaOnly)
{
    std::vector<QPoint> moves;
    QObject::connect(&box, &FlatGroupBox::mouseMoved, [&moves](QPoint at) { moves.push_back(at); });

    QTest::mouseMove(&box, QPoint(60, 40));
    // The label passes this move on to the box, where childAt finds the label, so no signal
    // follows. window.moves staying 0 shows that neither move reached the window.
    QTest::mouseMove(&label, QPoint(2, 2));

    EXPECT_THAT(moves, testing::ElementsAre(QPoint(60, 40)));
    EXPECT_EQ(window.moves, 0);
}

}  // namespace
