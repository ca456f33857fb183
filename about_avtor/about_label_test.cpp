/*
 * Checks AboutLabel placed in a CountingWindow whose move and press counts the tests read. A click
 * counts only for a left press and release both on the label. A move is reported in label
 * coordinates and never reaches the window. The text is drawn in the colour set through FontColor.
 */
#include "about_label.h"

#include "counting_window.h"
#include "qt_printers.h"
#include "window_font.h"

#include <QImage>
#include <QTest>

#include <gmock/gmock.h>

namespace {

class AboutLabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 200, 60);
        // The text in the contact box's font: the default one may be a face whose thin strokes
        // leave no pixel in the exact colour (Liberation Mono where it is the only monospace).
        window.setFont(WindowFont(kEightPointPixels, true));
        label.move(10, 10);
        // Sized to its text before showing, so its rect covers the text and its centre lies on it.
        label.adjustSize();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QObject::connect(&label, &AboutLabel::clicked, [this] { ++clicks; });
    }

    CountingWindow window;
    AboutLabel label{QStringLiteral("author@example.org"), &window};
    int clicks = 0;
};

TEST_F(AboutLabelTest, ClicksOnlyWhenTheButtonIsReleasedOnIt)
{
    const QPoint on = label.rect().center();
    QTest::mousePress(&label, Qt::LeftButton, {}, on);
    // Released at x = -5, left of the label, so this dragged-off press must yield no click.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, on.y()));
    EXPECT_EQ(clicks, 0);

    QTest::mouseClick(&label, Qt::RightButton, {}, on);
    EXPECT_EQ(clicks, 0);

    QTest::mouseClick(&label, Qt::LeftButton, {}, on);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AboutLabelTest, ReportsMovesAndKeepsPointerInputFromTheWindow)
{
    std::vector<QPoint> moves;
    QObject::connect(&label, &AboutLabel::mouseMoved, [&moves](QPoint at) { moves.push_back(at); });
    // The pointer first lands on a spot of the window, then the count is reset, so only what
    // follows is counted.
    QTest::mouseMove(&window, QPoint(190, 50));
    window.moves = 0;

    QTest::mouseMove(&label, QPoint(4, 5));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(4, 5));

    EXPECT_THAT(moves, testing::ElementsAre(QPoint(4, 5)));
    EXPECT_EQ(window.moves, 0);
    EXPECT_EQ(window.presses, 0);
}

TEST_F(AboutLabelTest, DrawsItsTextInTheFontColour)
{
    const QColor colour(51, 165, 225);
    label.setFontColor(colour);

    const QImage image = label.grab().toImage();
    bool found = false;
    // Scans every pixel for one in exactly the set colour; both loops stop at the first found.
    for (int x = 0; x < image.width() && !found; ++x)
        for (int y = 0; y < image.height() && !found; ++y)
            found = image.pixelColor(x, y) == colour;
    EXPECT_EQ(label.fontColor(), colour);
    EXPECT_TRUE(found);
}

}  // namespace
