/*
 * Tests FlatEdit on screen: its background swaps with the focus inside the border, and typed text
 * goes past QLineEdit's default length limit.
 */
#include "flat_edit.h"

#include "grabbed_pixel.h"
#include "qt_printers.h"
#include "window_font.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

class FlatEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 60);
        // The text in the name prompt's font, whatever other fonts the machine has.
        window.setFont(WindowFont(kEightPointPixels, true));
        edit.setGeometry(8, 16, 137, 19);
        edit.setColor(kUnfocused);
        edit.setColorFocused(kFocused);
        edit.setColorBorder(kBorder);
        edit.setFontColor(Qt::white);
        other.setGeometry(8, 40, 20, 10);
        window.show();
        window.activateWindow();
        // Focus events reach the edit only once its window is active, so setup waits for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static constexpr QColor kUnfocused{10, 36, 106};
    static constexpr QColor kFocused{0, 128, 0};
    static constexpr QColor kBorder{166, 202, 240};
    QWidget window;
    FlatEdit edit{&window};
    QLineEdit other{&window};
};

TEST_F(FlatEditTest, DrawsItsBackgroundByFocusInsideA1PixelBorder)
{
    // Focus starts on the other entry. At 137 by 19, (130, 9) is inside the border, while (0, 0),
    // (136, 18) and (60, 18) lie on it.
    other.setFocus();
    EXPECT_EQ(GrabbedPixel(edit, QPoint(130, 9)), kUnfocused);

    edit.setFocus();
    EXPECT_EQ(GrabbedPixel(edit, QPoint(130, 9)), kFocused);
    EXPECT_EQ(GrabbedPixel(edit, QPoint(0, 0)), kBorder);
    EXPECT_EQ(GrabbedPixel(edit, QPoint(136, 18)), kBorder);
    EXPECT_EQ(GrabbedPixel(edit, QPoint(60, 18)), kBorder);

    other.setFocus();
    EXPECT_EQ(GrabbedPixel(edit, QPoint(130, 9)), kUnfocused);
}

TEST_F(FlatEditTest, TakesTypedTextBeyondTheUsualLengthLimit)
{
    edit.setFocus();
    const QString name = QStringLiteral("  my scheme ") + QString(40000, QLatin1Char('x'));

    QTest::keyClicks(&edit, QStringLiteral("  my scheme "));
    // Twelve typed characters plus 40000 inserted make 40012, which is past 32767; insert spares
    // typing each x.
    edit.insert(QString(40000, QLatin1Char('x')));

    EXPECT_EQ(edit.text(), name);
}

}  // namespace
