/*
 * Exercises FlatButton in a shown window and PaintFlatButton on a bare image. The fixture places a
 * 60×24 button in a CountingWindow and gives it distinct colours, so each state's face and edges
 * can be told apart by pixel. It also parks the pointer outside the button. Tests drive mouse and
 * keyboard through QTest and read results from grabbed images, the clicked and mouseMoved signals,
 * and the window's counts of moves and presses.
 */
#include "flat_button.h"

#include "counting_window.h"
#include "grabbed_pixel.h"
#include "qt_printers.h"
#include "window_font.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gmock/gmock.h>

namespace {

// All seven colours differ, so a pixel's colour names the role that painted it.
const FlatButtonColours kColours{
    .color = QColor(10, 20, 30),
    .colorFocused = QColor(40, 50, 60),
    .colorDown = QColor(70, 80, 90),
    .colorBorder = QColor(100, 110, 120),
    .colorHighLight = QColor(250, 240, 230),
    .colorShadow = QColor(5, 5, 5),
    .fontColor = QColor(255, 255, 0),
};

class FlatButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The window's point (110, 50), used throughout, lies inside the window but outside the
        // button, which spans (10,10) to (69,33).
        window.setGeometry(100, 100, 120, 60);
        // The caption in the title buttons' font, whatever other fonts the machine has.
        window.setFont(WindowFont(kEightPointPixels, true));
        button.setGeometry(10, 10, 60, 24);
        button.setColours(kColours);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // With the pointer away at start, each test begins from the rest look.
        QTest::mouseMove(&window, QPoint(110, 50));
    }

    QPoint centre() const { return button.rect().center(); }

    CountingWindow window;
    FlatButton button{QStringLiteral("OK"), &window};
};

// PressedThenOff presses in the middle, then drags to (-20, 5), outside the button, with the mouse
// button still held.
enum class Pointer { Away, Over, Pressed, PressedThenOff };

struct LookCase {
    const char* name;
    Pointer pointer;
    QColor face;
    QColor topLeft;
    QColor bottomRight;
};

void PrintTo(const LookCase& look, std::ostream* out) { *out << look.name; }

class FlatButtonLookTest : public FlatButtonTest, public testing::WithParamInterface<LookCase> {};

TEST_P(FlatButtonLookTest, DrawsTheFaceAndEdgeOfTheState)
{
    const LookCase& look = GetParam();
    if (look.pointer != Pointer::Away)
        QTest::mouseMove(&button, centre());
    if (look.pointer == Pointer::Pressed || look.pointer == Pointer::PressedThenOff)
        QTest::mousePress(&button, Qt::LeftButton, {}, centre());
    // Releasing at the drag-off point, outside the button, keeps that case from clicking.
    const QPoint releaseAt = look.pointer == Pointer::PressedThenOff ? QPoint(-20, 5) : centre();
    if (look.pointer == Pointer::PressedThenOff)
        QTest::mouseMove(&button, releaseAt);

    // Corners and mid-edge points check both edge colours. (2,2) and its mirror lie inside the
    // one-pixel edge, on the face.
    const QImage image = button.grab().toImage();
    const int right = button.width() - 1;
    const int bottom = button.height() - 1;
    EXPECT_EQ(image.pixelColor(2, 2), look.face);
    EXPECT_EQ(image.pixelColor(right - 2, bottom - 2), look.face);
    EXPECT_EQ(image.pixelColor(0, 0), look.topLeft);
    EXPECT_EQ(image.pixelColor(30, 0), look.topLeft);
    EXPECT_EQ(image.pixelColor(0, 12), look.topLeft);
    EXPECT_EQ(image.pixelColor(right, 12), look.bottomRight);
    EXPECT_EQ(image.pixelColor(30, bottom), look.bottomRight);
    EXPECT_EQ(image.pixelColor(right, bottom), look.bottomRight);

    // The release comes after the grab, so the grab shows the held state and no button stays held
    // for the next test.
    if (look.pointer == Pointer::Pressed || look.pointer == Pointer::PressedThenOff)
        QTest::mouseRelease(&button, Qt::LeftButton, {}, releaseAt);
}

INSTANTIATE_TEST_SUITE_P(
    States, FlatButtonLookTest,
    testing::Values(LookCase{"AtRest", Pointer::Away, kColours.color, kColours.colorBorder, kColours.colorBorder},
                    LookCase{"Raised", Pointer::Over, kColours.colorFocused, kColours.colorHighLight, kColours.colorShadow},
                    LookCase{"Sunken", Pointer::Pressed, kColours.colorDown, kColours.colorShadow, kColours.colorHighLight},
                    LookCase{"PressDraggedOff", Pointer::PressedThenOff, kColours.color, kColours.colorBorder,
                             kColours.colorBorder}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(FlatButtonTest, ComesBackToRestWhenThePointerLeaves)
{
    QTest::mouseMove(&button, centre());
    // Moving to a window point outside the button must bring the face back to its rest colour.
    QTest::mouseMove(&window, QPoint(110, 50));

    EXPECT_EQ(GrabbedPixel(button, QPoint(2, 2)), kColours.color);
}

TEST_F(FlatButtonTest, DrawsTheCaptionInTheFontColour)
{
    const QImage image = button.grab().toImage();
    // Any pixel of the font colour counts, since the caption's exact place depends on the font.
    bool found = false;
    for (int x = 0; x < image.width() && !found; ++x)
        for (int y = 0; y < image.height() && !found; ++y)
            found = image.pixelColor(x, y) == kColours.fontColor;
    EXPECT_TRUE(found);
}

TEST_F(FlatButtonTest, ClickEmitsClickedOnce)
{
    int clicks = 0;
    QObject::connect(&button, &FlatButton::clicked, [&clicks] { ++clicks; });

    // One press and release must give exactly one clicked.
    QTest::mouseClick(&button, Qt::LeftButton, {}, centre());

    EXPECT_EQ(clicks, 1);
}

// A click leaves the keyboard where it was; Tab brings it, Enter and Space click, and the mark that
// a key brought goes with the next press of a mouse button.
TEST_F(FlatButtonTest, TakesTheKeyboardByTabOnlyAndClicksOnEnterAndSpace)
{
    int clicks = 0;
    QObject::connect(&button, &FlatButton::clicked, [&clicks] { ++clicks; });
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus is cleared first, so the mouse click is the only thing that could give it.
    button.clearFocus();

    QTest::mouseClick(&button, Qt::LeftButton, {}, centre());
    EXPECT_FALSE(button.hasFocus());
    QTest::mouseMove(&window, QPoint(110, 50));
    const QImage atRest = button.grab().toImage();

    // Tab must bring focus to the button and show the mark, so its image differs from the one at
    // rest.
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(button.hasFocus());
    EXPECT_NE(button.grab().toImage(), atRest) << "the focus mark";
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&button, Qt::Key_Space);
    // Return, keypad Enter and Space add three clicks to the first mouse click, four in all.
    EXPECT_EQ(clicks, 4);

    // A press elsewhere keeps the button's focus yet hides the mark, so the image matches the rest
    // image again.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(110, 50));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(110, 50));
    EXPECT_TRUE(button.hasFocus());
    EXPECT_EQ(button.grab().toImage(), atRest) << "no mark once the mouse is used";
}

TEST_F(FlatButtonTest, ReportsPointerMovesAndKeepsThemFromTheWindow)
{
    std::vector<QPoint> moves;
    QObject::connect(&button, &FlatButton::mouseMoved, [&moves](QPoint at) { moves.push_back(at); });
    // Reset after the fixture's own pointer move over the window.
    window.moves = 0;

    QTest::mouseMove(&button, QPoint(5, 6));
    // A right click: neither its press nor the move before it may reach the window.
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 6));

    // Exactly one report, at the move's position, and none from the click.
    EXPECT_THAT(moves, testing::ElementsAre(QPoint(5, 6)));
    EXPECT_EQ(window.moves, 0);
    EXPECT_EQ(window.presses, 0);
}

// Columns of `image` that hold at least one pixel for which `wanted` is true.
std::vector<int> ColumnsWhere(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (wanted(image.pixelColor(x, y))) {
                // Each column is added once, at its first matching pixel, so the list is sorted
                // and holds no duplicates.
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST(PaintFlatButtonTest, CentresIconAndCaptionAsOneGroupWithTheIconOnTheLeft)
{
    // Every role is white but the font colour, so any pixel that is neither white nor red belongs
    // to the caption.
    const FlatButtonColours white{Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::blue};
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    QImage image(120, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintFlatButton(painter, image.rect(), white, FlatButtonState::AtRest, QStringLiteral("Abc"), QFont(), icon);
    painter.end();

    const auto iconColumns = ColumnsWhere(image, [](QColor c) { return c == Qt::red; });
    const auto textColumns = ColumnsWhere(image, [](QColor c) { return c != Qt::red && c != Qt::white; });
    // Eight red columns: the 8-pixel icon drawn unscaled.
    ASSERT_EQ(iconColumns.size(), 8u);
    ASSERT_FALSE(textColumns.empty());
    EXPECT_LT(iconColumns.back(), textColumns.front());
    const int leftMargin = iconColumns.front();
    const int rightMargin = image.width() - 1 - textColumns.back();
    // Margins within 3 pixels, allowing for integer halving and for glyph ink not filling the
    // whole advance.
    EXPECT_NEAR(leftMargin, rightMargin, 3);
}

}  // namespace
