/*
 * Tests the about window through its own widgets, found by object name, with scripted dialogs
 * recording the URLs it opens and the questions asked. The fixture shows the window through
 * ShowInFront and moves the pointer by sending moves to the window at a point over a named
 * element. It fakes leaving with a Leave event to the window handle, and reads colours both from
 * the FontColor property and from grabbed pixels. Parametrised suites cover pointer paths and link
 * clicks. A second fixture puts the main window beside it for the about command, Esc, Ctrl+Q, the
 * keyboard's return and dragging.
 */
#include "tabout.h"

#include "about_title_picture.h"
#include "contact_details.h"
#include "flat_button.h"
#include "from_tcolor.h"
#include "grabbed_pixel.h"
#include "handset_picture.h"
#include "qt_printers.h"
#include "rendered_at.h"
#include "scripted_dialogs.h"
#include "shell_colours.h"
#include "tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// A web address of the test's own, so the web button's URL shows it came from the constructor.
const QString kWebAddress = QStringLiteral("about-test.example.net");
// Where the window stands on first showing; the drag tests measure from it.
constexpr QPoint kStart{221, 155};
// Below the title and clear of the contact box, both handsets and the web button: a point over the
// window alone.
constexpr QPoint kBareWindow{200, 100};
constexpr QPoint kContactBoxFreeArea{3, 40};  // in the box, left of every label
// In the title strip, well left of the close button at x 384, where a press starts a drag.
constexpr QPoint kTitleStripBare{100, 12};

// Colours as TColor numbers, compared only after the same FromTColor conversion the window uses.
constexpr TColor kButtonFace = 13160660;
constexpr TColor kWindowText = 0;
constexpr TColor kLightBlue = 14787891;
constexpr TColor kNearWhite = 16316664;
constexpr TColor kNearBlack = 328452;

// Scans the widget's grab column by column, returning at the first pixel exactly equal to the
// colour, false if none matches.
bool Shows(QWidget& widget, const QColor& colour)
{
    const QImage image = widget.grab().toImage();
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

class TaboutTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Off every window, so that nothing starts out under the pointer.
        QCursor::setPos(0, 0);
    }

    void Show()
    {
        // Shows as the program does, then waits until the window is exposed, so grabs and mouse
        // events land on it.
        about.ShowInFront();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    }

    QWidget& Element(std::string_view name)
    {
        auto* element = about.findChild<QWidget*>(QString::fromUtf8(name));
        // An unknown name fails the test but returns the window itself, so the caller carries on
        // with no null reference.
        if (element == nullptr) {
            ADD_FAILURE() << "no element " << name;
            return about;
        }
        return *element;
    }

    // A point of the window where the pointer is over `name` and nothing above it.
    QPoint PointOver(std::string_view name)
    {
        if (name == "about")
            return kBareWindow;
        QWidget& element = Element(name);
        // The box's centre may lie on a label, so a fixed spot left of every label is taken
        // instead.
        if (name == "FlatGroupBox1")
            return element.mapTo(&about, kContactBoxFreeArea);
        // The element's rect in window coordinates, clipped to the window: the first handset spans
        // x -72 to 179, so its centre is taken from the shown part, 0 to 179.
        const QRect onScreen = QRect(element.mapTo(&about, QPoint(0, 0)), element.size()) & about.rect();
        return onScreen.center();
    }

    // "outside": the pointer leaves the window, as the window system tells a window it has.
    void MoveOnto(std::string_view name)
    {
        if (name == "outside") {
            QEvent leave(QEvent::Leave);
            // Sent to the window handle, where the window system's own leave arrives, rather than
            // straight to the widget.
            QCoreApplication::sendEvent(about.windowHandle(), &leave);
            return;
        }
        // Sent to the window at the element's point, so the move goes to whichever widget lies on
        // top there.
        QTest::mouseMove(&about, PointOver(name));
    }

    // Reads FontColor through the property system, so any element exposing that property works
    // without a cast to its type.
    QColor FontColourOf(std::string_view name) { return Element(name).property("FontColor").value<QColor>(); }

    ScriptedDialogs dialogs;
    // Built afresh for each test and hidden until Show; its URLs go to the scripted dialogs.
    Tabout about{dialogs, kWebAddress};
};

TEST_F(TaboutTest, StartsHiddenInItsPlaceAndLeavesEndingTheProgramToTheMainWindow)
{
    EXPECT_TRUE(about.isHidden());
    EXPECT_EQ(about.geometry(), QRect(kStart, QSize(410, 211)));
    EXPECT_FALSE(about.testAttribute(Qt::WA_QuitOnClose));
}

struct PixelCase {
    const char* what;
    QPoint at;
    TColor colour;
};

TEST_F(TaboutTest, FramesAPlainBackgroundAndShowsTheHandsetsThroughTheirGround)
{
    Show();
    const QImage image = about.grab().toImage();

    // Each case names a spot and the colour that frame, button or background must have there. The
    // right strip at x 408 lies over the second handset's picture. The point 242, 90 is inside
    // that picture, yet the window's face shows through its transparent ground.
    const PixelCase cases[] = {
        {"left strip", {1, 100}, kShellBlue},
        {"bottom strip", {200, 209}, kShellBlue},
        {"right strip, over the second handset", {408, 120}, kShellBlue},
        {"close button's face", {386, 5}, kShellBlue},
        {"bare window", kBareWindow, kButtonFace},
        {"corner of the second handset's picture", {242, 90}, kButtonFace},
    };
    for (const PixelCase& pixel : cases)
        EXPECT_EQ(image.pixelColor(pixel.at), FromTColor(pixel.colour)) << pixel.what;
    // The first handset's shown centre must be painted over, not left as window face.
    EXPECT_NE(image.pixelColor(PointOver("Image1")), FromTColor(kButtonFace)) << "the first handset";
}

struct PointerCase {
    const char* name;
    std::vector<const char*> path;  // the elements the pointer moves onto, in order
    TColor label7;
    TColor label8;
    TColor webText;
    TColor webFace;
};

class TaboutPointerTest : public TaboutTest, public testing::WithParamInterface<PointerCase> {};

TEST_P(TaboutPointerTest, RecoloursTheLinksAndTheWebButton)
{
    const PointerCase& test = GetParam();
    Show();
    // Moves the pointer along the path in order; for each element the last rule that fires decides
    // its colour.
    for (const char* element : test.path)
        MoveOnto(element);

    EXPECT_EQ(FontColourOf("Label7"), FromTColor(test.label7));
    EXPECT_EQ(FontColourOf("Label8"), FromTColor(test.label8));
    EXPECT_EQ(FontColourOf("FlatButton2"), FromTColor(test.webText));
    // Besides the property, the colour must show in the painted widget.
    EXPECT_TRUE(Shows(Element("Label7"), FromTColor(test.label7)));
    EXPECT_TRUE(Shows(Element("Label8"), FromTColor(test.label8)));
    EXPECT_TRUE(Shows(Element("FlatButton2"), FromTColor(test.webText)));
    // A pixel near the button's corner, off its text, gives its face, which follows whether the
    // pointer is over the button.
    EXPECT_EQ(GrabbedPixel(Element("FlatButton2"), QPoint(3, 3)), FromTColor(test.webFace));
}

// Each case gives the path and the expected colours of both links, the web text and the web face.
// Moves over an element with no rule, such as Label6, a handset or the title strip, change
// nothing. The bare window and leaving turn the web text near black but leave the links alone;
// only the box's free area resets the links.
INSTANTIATE_TEST_SUITE_P(
    Moves, TaboutPointerTest,
    testing::Values(
        PointerCase{"AtStart", {}, kShellBlue, kShellBlue, kWindowText, kButtonFace},
        PointerCase{"OntoTheFirstLink", {"Label7"}, kLightBlue, kShellBlue, kWindowText, kButtonFace},
        PointerCase{"OntoTheSecondLink", {"Label8"}, kShellBlue, kLightBlue, kWindowText, kButtonFace},
        PointerCase{"BothLinksThenTheBoxsFreeArea", {"Label7", "Label8", "FlatGroupBox1"}, kShellBlue, kShellBlue,
                    kWindowText, kButtonFace},
        PointerCase{"LinkThenALabelWithoutEvents", {"Label7", "Label6"}, kLightBlue, kShellBlue, kWindowText,
                    kButtonFace},
        PointerCase{"LinkThenTheBareWindow", {"Label8", "about"}, kShellBlue, kLightBlue, kNearBlack, kButtonFace},
        PointerCase{"OntoTheWebButton", {"FlatButton2"}, kShellBlue, kShellBlue, kNearWhite, kShellBlue},
        PointerCase{"WebButtonThenTheBareWindow", {"FlatButton2", "about"}, kShellBlue, kShellBlue, kNearBlack,
                    kButtonFace},
        PointerCase{"WebButtonThenAHandset", {"FlatButton2", "Image2"}, kShellBlue, kShellBlue, kNearWhite,
                    kButtonFace},
        PointerCase{"WebButtonThenTheTitleStrip", {"FlatButton2", "mxFlatFormTitle1"}, kShellBlue, kShellBlue,
                    kNearWhite, kButtonFace},
        PointerCase{"WebButtonThenOutOfTheWindow", {"FlatButton2", "outside"}, kShellBlue, kShellBlue, kNearBlack,
                    kButtonFace},
        PointerCase{"LinkThenOutOfTheWindow", {"Label7", "outside"}, kLightBlue, kShellBlue, kNearBlack, kButtonFace},
        PointerCase{"LinkAndWebButtonThenTheBox", {"Label7", "FlatButton2", "FlatGroupBox1"}, kShellBlue, kShellBlue,
                    kNearWhite, kButtonFace}),
    [](const testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

struct ClickCase {
    const char* element;
    std::string url;
};

class TaboutClickTest : public TaboutTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(TaboutClickTest, HandsTheShownAddressToTheDesktopAndStaysOpen)
{
    Show();
    // A click at the element's centre; the URL is the rule's scheme before the element's shown
    // text, such as mailto: before the first e-mail.
    QTest::mouseClick(&Element(GetParam().element), Qt::LeftButton);

    EXPECT_THAT(dialogs.openedUrls, testing::ElementsAre(QUrl(QString::fromStdString(GetParam().url))));
    // Opening a link leaves the window up.
    EXPECT_TRUE(about.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Links, TaboutClickTest,
                         testing::Values(ClickCase{"Label7", std::string("mailto:") + kFirstEmail},
                                         ClickCase{"Label8", std::string("mailto:") + kSecondEmail},
                                         ClickCase{"FlatButton2", "http://about-test.example.net"}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.element); });

TEST_F(TaboutTest, OtherElementsOpenNothing)
{
    Show();
    // Labels that are no links, a handset and the box have no click rule, so neither they nor the
    // bare window may open a URL.
    for (const char* element : {"Label4", "Label5", "Label6", "Label9", "Label10", "Image1", "FlatGroupBox1"})
        QTest::mouseClick(&Element(element), Qt::LeftButton);
    QTest::mouseClick(&about, Qt::LeftButton, {}, kBareWindow);

    EXPECT_THAT(dialogs.openedUrls, testing::IsEmpty());
}

TEST_F(TaboutTest, HidingKeepsItsPlaceAndColoursForTheNextShowing)
{
    Show();
    MoveOnto("Label7");
    MoveOnto("FlatButton2");
    // Dragging the title strip by 30, 20 moves the window; showing again after hiding must keep
    // that place.
    QTest::mousePress(&Element("mxFlatFormTitle1"), Qt::LeftButton, {}, kTitleStripBare);
    QTest::mouseMove(&Element("mxFlatFormTitle1"), kTitleStripBare + QPoint(30, 20));
    QTest::mouseRelease(&Element("mxFlatFormTitle1"), Qt::LeftButton, {}, kTitleStripBare + QPoint(30, 20));

    QTest::mouseClick(&Element("FlatButton1"), Qt::LeftButton);
    ASSERT_TRUE(about.isHidden());
    // Pointer off every window again, so the new showing brings no move that would change the
    // colours under test.
    QCursor::setPos(0, 0);
    Show();

    EXPECT_EQ(about.pos(), kStart + QPoint(30, 20));
    // The colours the pointer left are still there, not reset to the starting ones.
    EXPECT_EQ(FontColourOf("Label7"), FromTColor(kLightBlue));
    EXPECT_EQ(FontColourOf("FlatButton2"), FromTColor(kNearWhite));
}

// Esc, while the window has the keyboard, does what its "X" does.
TEST_F(TaboutTest, EscHidesItAsItsXDoesKeepingItsColours)
{
    Show();
    // The Esc shortcut acts only in the active window, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    MoveOnto("FlatButton2");

    QTest::keyClick(&about, Qt::Key_Escape);
    ASSERT_TRUE(about.isHidden());
    MoveOnto("outside");  // as the window system tells it when the window goes from under the pointer
    Show();
    // The leave that came with hiding did not turn the web text near black.
    EXPECT_EQ(FontColourOf("FlatButton2"), FromTColor(kNearWhite));
}

// The keyboard reaches "X" and the three links with Tab; Enter on a link opens it as a click does.
TEST_F(TaboutTest, TabReachesTheLinksAndEnterOpensThem)
{
    Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    // The widget to type into: the focus widget, or the window while nothing in it has focus yet.
    const auto keyboard = [this]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &about;
    };
    std::vector<std::string> reached;
    // Four Tabs, each followed by Enter on whatever got focus unless it is the close button, which
    // would hide the window.
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(keyboard(), Qt::Key_Tab);
        reached.push_back(keyboard()->objectName().toStdString());
        if (reached.back() != "FlatButton1")
            QTest::keyClick(keyboard(), Qt::Key_Return);
    }
    // Unordered and exactly four: each of the four is reached once, in whatever tab order.
    EXPECT_THAT(reached, testing::UnorderedElementsAre("FlatButton1", "Label7", "Label8", "FlatButton2"));
    EXPECT_THAT(dialogs.openedUrls, testing::UnorderedElementsAre(QUrl(QString::fromLatin1("mailto:") + kFirstEmail),
                                                                  QUrl(QString::fromLatin1("mailto:") + kSecondEmail),
                                                                  QUrl(QStringLiteral("http://about-test.example.net"))));
    EXPECT_TRUE(about.isVisible());
}

// With the main window beside it, wired as at start-up.
class TaboutBesideMainWindowTest : public TaboutTest {
protected:
    void SetUp() override
    {
        TaboutTest::SetUp();
        // The main window's about request goes straight to the fixture window's ShowInFront.
        QObject::connect(&form, &TForm1::aboutRequested, &about, &Tabout::ShowInFront);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void ClickAboutCommand()
    {
        // Found by object name; a missing command fails the test at once.
        auto* command = form.findChild<FlatButton*>(QStringLiteral("FlatButton43"));
        ASSERT_NE(command, nullptr);
        QTest::mouseClick(command, Qt::LeftButton);
    }

    TForm1 form{dialogs};
};

TEST_F(TaboutBesideMainWindowTest, TheAboutCommandShowsOneWindowInFrontAndLeavesTheMainWindowUsable)
{
    ClickAboutCommand();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // With the main window active again, the second command must bring the same window back in
    // front, not make another.
    form.activateWindow();
    ClickAboutCommand();

    int shown = 0;
    // Counts the visible top-level Tabout widgets; one, though the command ran twice.
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<Tabout*>(window) != nullptr && window->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&about));
    // The window is modeless: nothing is modal while it is up.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(TaboutBesideMainWindowTest, EscInTheMainWindowLeavesItShown)
{
    ClickAboutCommand();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // Esc is the about window's shortcut only while that window is active, so here it hides
    // nothing.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
}

// Ctrl+Q is the program's: with the keyboard in the about window it closes the main window as
// there, asking first about colours not saved.
TEST_F(TaboutBesideMainWindowTest, CtrlQInItClosesTheProgramAsInTheMainWindow)
{
    QSignalSpy closed(&form, &TForm1::closed);
    // Each call opens the about window by the command, waits for it to be active and presses
    // Ctrl+Q in it.
    const auto pressCtrlQInAbout = [this] {
        ClickAboutCommand();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        QTest::keyClick(&about, Qt::Key_Q, Qt::ControlModifier);
    };

    // A built-in scheme undone back to bronze: the colours are to be had nowhere else.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.findChild<FlatButton*>(QStringLiteral("FlatButton25")), Qt::LeftButton);
    QTest::mouseMove(form.findChild<FlatButton*>(QStringLiteral("FlatButton26")));
    QTest::mouseClick(form.findChild<FlatButton*>(QStringLiteral("FlatButton27")), Qt::LeftButton);  // "tin"
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);

    // Cancel on the save question keeps the program open and the main window shown.
    dialogs.yesNoCancelAnswers = {Dialogs::Answer::Cancel};
    pressCtrlQInAbout();
    EXPECT_THAT(dialogs.questions, testing::ElementsAre(QStringLiteral("Цвета схемы изменены и не сохранены. Сохранить их?")));
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(form.isVisible());

    // A second Ctrl+Q, answered No, asks again and closes the main window once.
    dialogs.yesNoCancelAnswers = {Dialogs::Answer::No};
    pressCtrlQInAbout();
    EXPECT_EQ(dialogs.questions.size(), 2U);
    EXPECT_EQ(closed.count(), 1);
}

// A reader hears the window's name and lines; its "X" by a key hands the keyboard back to the
// main window's "О программе".
TEST_F(TaboutBesideMainWindowTest, ItIsReadAsItOpensAndEscGivesTheKeyboardBackToItsCommand)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* command = form.findChild<FlatButton*>(QStringLiteral("FlatButton43"));
    // Focus put on the command and Space pressed on it, so the window opens from the keyboard with
    // the command as the control to return to.
    command->setFocus(Qt::TabFocusReason);
    QTest::keyClick(command, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));

    // Reads the window as a screen reader would, through its accessible interface.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&about);
    EXPECT_EQ(read->role(), QAccessible::Dialog);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("О программе"));
    for (const char* line : {kAuthorName, kMessengerNumber, kFirstEmail, kSecondEmail})
        EXPECT_TRUE(read->text(QAccessible::Description).contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(about.findChild<FlatButton*>(QStringLiteral("FlatButton1"))->accessibleName(), QStringLiteral("Закрыть"));

    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    // Esc closed it with the keyboard in it, so the main window is active again with focus back on
    // the command.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), command);
}

TEST_F(TaboutBesideMainWindowTest, DraggingItsTitleStripMovesTheAboutWindowOnly)
{
    ClickAboutCommand();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The main window's place before the drag, to show it does not follow.
    const QPoint formAt = form.pos();
    QWidget& strip = Element("mxFlatFormTitle1");

    QTest::mousePress(&strip, Qt::LeftButton, {}, kTitleStripBare);
    QTest::mouseMove(&strip, kTitleStripBare + QPoint(100, 3));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, kTitleStripBare + QPoint(100, 3));

    // The window moves by the drag's 100, 3 from its start place.
    EXPECT_EQ(about.pos(), kStart + QPoint(100, 3));
    EXPECT_EQ(form.pos(), formAt);
}

// On a screen of twice the density the title and both handsets are drawn at that density.
TEST_F(TaboutTest, PicturesAreDrawnAtTheScreensPixelRatio)
{
    constexpr qreal kRatio = 2;
    struct Picture {
        const char* widget;
        ScaledPicture picture;
    };
    // Each widget rendered at ratio 2 must match its picture painted straight at that ratio; the
    // handsets are built with the sizes and ends the window gives them.
    for (const auto& [name, picture] :
         {Picture{"mxFlatFormTitle1", AboutTitlePicture()},
          Picture{"Image1", HandsetPicture(HandsetModel::M55, QSize(251, 115), TopEnd::Right)},
          Picture{"Image2", HandsetPicture(HandsetModel::S55, QSize(259, 123), TopEnd::Left)}}) {
        QWidget& widget = Element(name);
        EXPECT_EQ(RenderedAt(widget, kRatio),
                  PaintedAt(widget.size(), kRatio, [&](QPainter& painter) { picture.Paint(painter); }))
            << name;
    }
}

// At a ratio of 1.5 the window, 211 pixels high, ends on a half pixel: the bottom strip still
// reaches its last row of device pixels, and the side strips its sides.
TEST_F(TaboutTest, BorderStripsReachTheEdgesAtOneAndAHalf)
{
    // At 1.5 the 211-pixel height becomes 316.5 device pixels.
    const QImage window = RenderedAt(about, 1.5, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const int belowTitle = 38;  // the title strip ends at 37.5
    // No edge pixel from row 38 down may be anything but the strips' colour.
    EXPECT_THAT(EdgePixelsOtherThan(window, FromTColor(kShellBlue), belowTitle), testing::IsEmpty());
}

}  // namespace
