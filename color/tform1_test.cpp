/*
 * Drives the main window through Qt Test with ScriptedDialogs: queued `colourAnswers` are what
 * each colour dialog returns, and `errors`, `openedUrls` and `colourDialogOpenedOn` record what
 * the window asked for. Each TForm1Test shows a fresh window and finds its preview widget.
 * Elements are reached by searching for a point where the model's hit test finds that element, and
 * that point is clicked on the preview. Checks read back the model's colours and captions, the
 * shown chooser box, the banner pictures and grabbed or re-rendered pixels. The clock test gives
 * the window its own clock and fires its timer by hand.
 */
#include "tform1.h"

#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "catalogue.h"
#include "chooser_table.h"
#include "clock_text.h"
#include "command_error.h"
#include "flat_button.h"
#include "flat_button_look.h"
#include "flat_hint.h"
#include "from_tcolor.h"
#include "painted_area.h"
#include "preview_painter.h"
#include "program_identity.h"
#include "qt_printers.h"
#include "rendered_at.h"
#include "scripted_dialogs.h"
#include "shell_colours.h"
#include "shell_pictures.h"
#include "window_rect.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gmock/gmock.h>

#include <array>

namespace {

// Two distinct colours used as confirmed dialog answers, so a changed group can be told from one
// left as it was.
constexpr TColor kRed = ComposeColor(200, 16, 16);
constexpr TColor kGreen = ComposeColor(16, 200, 16);
// A client-area point where HitTest finds no element; the banner test asserts this before relying
// on it.
constexpr QPoint kBareWindow{5, 30};

class TForm1Test : public testing::Test {
protected:
    // Waiting for exposure gives the window its real geometry and painting; an ASSERT failing here
    // stops the test before its body runs.
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        preview = form.findChild<QWidget*>(QStringLiteral("preview"));
        ASSERT_NE(preview, nullptr);
    }

    const PreviewModel& model() const { return form.Model(); }

    // The element's model result is dereferenced unchecked, so `element` must be a name the model
    // has.
    QRect WindowRect(std::string_view element) const { return ::WindowRect(model(), *model().Find(element)); }

    // The middle one of the points where a click reaches the element.
    QPoint PointOn(std::string_view element) const
    {
        // Every pixel of the element's rectangle is tried, and only those where the hit test
        // returns this element are kept, since other elements may lie over part of it.
        std::vector<QPoint> reaching;
        const QRect rect = WindowRect(element);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const PreviewElement* hit = model().HitTest(x, y);
                if (hit && hit->name == element)
                    reaching.emplace_back(x, y);
            }
        }
        EXPECT_FALSE(reaching.empty()) << element;
        // The points are kept row by row, so with 5 reaching points index 2 is chosen; with none,
        // QPoint() is returned and the test is already marked failed.
        return reaching.empty() ? QPoint() : reaching[reaching.size() / 2];
    }

    // The client-area point is passed to the preview unchanged, so the preview's coordinates are
    // taken to be the client area's.
    void Click(std::string_view element) { QTest::mouseClick(preview, Qt::LeftButton, {}, PointOn(element)); }

    void ClickButton(const char* name)
    {
        auto* button = form.findChild<FlatButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The chooser shown, by its number (1 for `GroupBox1`); 0 when none is.
    int VisibleChooser() const
    {
        // The number is the chooser's index in Choosers() plus one, from pointer arithmetic on the
        // table's storage: the third entry gives 3. This relies on Choosers() yielding the same
        // storage on each call.
        int visible = 0;
        for (const Chooser& chooser : Choosers()) {
            const auto* box = form.findChild<QWidget*>(QString::fromUtf8(chooser.name));
            EXPECT_NE(box, nullptr);
            if (box && box->isVisible()) {
                // A second shown box fails the check, but the later one's number is still
                // returned.
                EXPECT_EQ(visible, 0) << "two choosers shown";
                visible = static_cast<int>(&chooser - Choosers().data()) + 1;
            }
        }
        return visible;
    }

    TColor GroupColour(ColourGroup group) const
    {
        // Only the group's first member is read; other members are checked to follow it in the
        // drawing test.
        const ElementRole member = GroupMembers(group).front();
        return model().GetRoleColour(member.element, member.role);
    }

    // The widget is dereferenced unchecked: `name` must be one the window has.
    bool Shown(const char* name) const { return form.findChild<QWidget*>(QString::fromLatin1(name))->isVisible(); }

    // Declared before `form`, which keeps a reference to it: members are built in declaration
    // order.
    ScriptedDialogs dialogs;
    TForm1 form{dialogs};
    QWidget* preview = nullptr;
};

// Equal minimum and maximum sizes make the window's size fixed.
TEST_F(TForm1Test, StartsBorderlessInBronzeWithTheDateAndTime)
{
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.geometry(), QRect(116, 104, 616, 378));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    // The expected colours come from a fresh model with the built-in bronze scheme applied,
    // compared element by element.
    PreviewModel bronze;
    ApplyScheme(bronze, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    for (const PreviewElement& element : bronze.Elements())
        EXPECT_EQ(model().Find(element.name)->colours, element.colours) << element.name;

    const QLocale locale = QLocale::system();
    EXPECT_EQ(QString::fromStdString(model().Find("data")->caption), DateText(QDate::currentDate(), locale));
    // The time caption is parsed back with the clock's own format; it may trail the real time by
    // up to two seconds, the time between start and check.
    const QTime shown = locale.toTime(QString::fromStdString(model().Find("vremya")->caption), ClockFormat(locale));
    ASSERT_TRUE(shown.isValid());
    EXPECT_THAT(shown.secsTo(QTime::currentTime()), testing::AllOf(testing::Ge(0), testing::Le(2)));

    EXPECT_EQ(VisibleChooser(), 0);
    // At rest the ordinary banner `pic1` is shown and the highlighted `pic2` is hidden.
    EXPECT_TRUE(Shown("pic1"));
    EXPECT_FALSE(Shown("pic2"));
    EXPECT_TRUE(dialogs.errors.empty());
}

// The system's clock stands still between ticks; each tick comes some milliseconds after the
// moment the timer was set for, as a busy event loop delivers it, and shows the second just begun.
TEST(ClockTest, EveryTickShowsTheSystemsWholeSecondWithoutSkippingOrRepeatingOne)
{
    // The ten lateness values give ten ticks from 55 seconds, so the clock ends at second 5 of the
    // next minute, past midnight, into the next year.
    constexpr int kFewMilliseconds = 5;
    constexpr std::array kLateness{0, 1, 40, 300, 0, 997, 12, 500, 2, 0};  // ms, one a tick
    QDateTime now(QDate(2026, 12, 31), QTime(23, 59, 55, 431), Qt::UTC);
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, [&now] { return now; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    // A precise timer keeps the tick within a few milliseconds of the second's start.
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);

    const QLocale locale = QLocale::system();
    const auto shown = [&form] { return QString::fromStdString(form.Model().Find("vremya")->caption); };
    EXPECT_EQ(shown(), TimeText(now.time(), locale));
    const std::string date = form.Model().Find("data")->caption;
    EXPECT_EQ(QString::fromStdString(date), DateText(now.date(), locale));

    for (const int late : kLateness) {
        ASSERT_TRUE(timer->isActive());
        ASSERT_TRUE(timer->isSingleShot());
        // From 23:59:55.431, the next second starts 569 ms later at 23:59:56.000; the timer's
        // interval must land strictly after that and at most 5 ms later.
        const QDateTime nextSecond = now.addMSecs(1000 - now.time().msec());
        const QDateTime due = now.addMSecs(timer->interval());
        EXPECT_GT(due, nextSecond) << now.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_LE(due, nextSecond.addMSecs(kFewMilliseconds)) << now.toString(Qt::ISODateWithMs).toStdString();

        // The tick is sent straight to the timer with its own id, so its lateness is whatever the
        // loop sets `now` to; even 997 ms late it must show the second just begun, not the one
        // after.
        now = due.addMSecs(late);
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        EXPECT_EQ(shown(), TimeText(now.time(), locale)) << late;
        EXPECT_EQ(shown(), TimeText(nextSecond.time(), locale)) << late;
    }
    EXPECT_EQ(now.time().second(), 5);
    // Ticks refresh only the time: the date caption stays as the start wrote it, even across
    // midnight.
    EXPECT_EQ(form.Model().Find("data")->caption, date);
    EXPECT_TRUE(dialogs.errors.empty());
}

struct ClickCase {
    const char* element;
    std::optional<ColourGroup> dialogFor;  // a direct colour command
    int chooser;                           // the chooser it opens, 0 for none
};

// Gives gtest the element's name when printing a case.
void PrintTo(const ClickCase& click, std::ostream* out)
{
    *out << click.element;
}

class ElementClickTest : public TForm1Test, public testing::WithParamInterface<ClickCase> {};

// A colour is queued only for direct elements, so a stray dialog from a chooser opener or inert
// element finds no answer and is counted in `colourDialogOpenedOn`.
TEST_P(ElementClickTest, OpensTheColourDialogForItsGroupOrItsChooser)
{
    const ClickCase& click = GetParam();
    if (click.dialogFor)
        dialogs.colourAnswers.push_back(kRed);
    Click(click.element);

    EXPECT_EQ(dialogs.colourDialogOpenedOn.size(), click.dialogFor ? 1U : 0U);
    if (click.dialogFor) {
        EXPECT_EQ(GroupColour(*click.dialogFor), kRed);
    }
    EXPECT_EQ(VisibleChooser(), click.chooser);
}

// The elements with neither a group nor a chooser open nothing; the case name is the element's
// name.
INSTANTIATE_TEST_SUITE_P(Elements, ElementClickTest,
    testing::Values(
        ClickCase{"Panel1", ColourGroup::WorkspaceBackground, 0},
        ClickCase{"Panel5", ColourGroup::WorkspaceBackground, 0},
        ClickCase{"Panel3", ColourGroup::InnerMenuBackground, 0},
        ClickCase{"Label9", ColourGroup::MenuItemText, 0},
        ClickCase{"Label59", ColourGroup::MenuItemText, 0},
        ClickCase{"sec", ColourGroup::AppText, 0},
        ClickCase{"vremya", ColourGroup::StandbyText, 0},
        ClickCase{"Label4", ColourGroup::MenuBarNumberText, 0},
        ClickCase{"polzynok", ColourGroup::ScrollBarThumb, 0},
        ClickCase{"Label13", ColourGroup::PopupFrame, 0},
        ClickCase{"FlatProgressBar12", ColourGroup::OtherMainMenuBackground, 0},
        ClickCase{"Label3", std::nullopt, 1},
        ClickCase{"buttons8", std::nullopt, 2},
        ClickCase{"Label6", std::nullopt, 3},
        ClickCase{"popap", std::nullopt, 4},
        ClickCase{"Label18", std::nullopt, 4},
        ClickCase{"Label15", std::nullopt, 5},
        ClickCase{"Label16", std::nullopt, 6},
        ClickCase{"Label56", std::nullopt, 7},
        ClickCase{"line1", std::nullopt, 0},
        ClickCase{"Image2", std::nullopt, 0},
        ClickCase{"Label23", std::nullopt, 0},
        ClickCase{"Label65", std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.element); });

// A cancelled answer (nullopt) leaves the chooser open and the colour unchanged; a confirmed one
// applies it and hides the chooser.
TEST_F(TForm1Test, ChoosersFollowOpenersOptionsAndCloseButtons)
{
    const TColor bar = GroupColour(ColourGroup::MenuBarBackground);
    Click("Label1");
    ASSERT_EQ(VisibleChooser(), 1);

    dialogs.colourAnswers.push_back(std::nullopt);
    ClickButton("FlatButton14");  // "Фон", cancelled: stays open
    EXPECT_EQ(VisibleChooser(), 1);
    EXPECT_EQ(GroupColour(ColourGroup::MenuBarBackground), bar);

    Click("Label1");  // no toggling
    EXPECT_EQ(VisibleChooser(), 1);

    dialogs.colourAnswers.push_back(kRed);
    ClickButton("FlatButton14");  // confirmed: hides
    EXPECT_EQ(VisibleChooser(), 0);
    EXPECT_EQ(GroupColour(ColourGroup::MenuBarBackground), kRed);

    Click("Label1");
    // Opening another chooser hides the one shown, so at most one is visible.
    Click("Label6");  // another opener replaces it
    EXPECT_EQ(VisibleChooser(), 3);

    dialogs.colourAnswers.push_back(kGreen);
    Click("Panel1");  // a direct command leaves it open
    EXPECT_EQ(VisibleChooser(), 3);

    ClickButton("FlatButton1");  // "X"
    EXPECT_EQ(VisibleChooser(), 0);
    // Every queued answer was taken, so each expected dialog did open.
    EXPECT_TRUE(dialogs.colourAnswers.empty());
}

// Cancelled dialogs keep the start colour: each dialog opens on the last confirmed colour,
// whichever group it was for, so the third opens on red and the fourth on green.
TEST_F(TForm1Test, ColourDialogOpensOnTheLastConfirmedColour)
{
    dialogs.colourAnswers = {kRed, std::nullopt, kGreen, std::nullopt};
    Click("Panel1");
    Click("FlatProgressBar1");
    Click("Label4");
    Click("Panel6");
    EXPECT_EQ(dialogs.colourDialogOpenedOn, (std::vector<TColor>{0, kRed, kRed, kGreen}));
}

TEST_F(TForm1Test, DrawsTheConfirmedColourOnEveryMemberOfTheGroup)
{
    // Answers go in click order: red for the workspace background, green for the cursor's frame,
    // red for the swatch.
    dialogs.colourAnswers = {kRed, kGreen, kRed};
    Click("Panel1");
    Click("Label6");
    ClickButton("FlatButton11");  // "Рамка" of the cursor
    Click("FlatProgressBar3");

    const QImage window = form.grab().toImage();
    const QColor red = FromTColor(kRed);
    EXPECT_EQ(window.pixelColor(PointOn("Panel1")), red);
    // `Panel4` is in the same group as `Panel1` and takes the colour without being clicked.
    EXPECT_EQ(window.pixelColor(PointOn("Panel4")), red);
    // `operator` has no background of its own: its last row, below the text, shows the screen's.
    const QRect label = WindowRect("operator");
    EXPECT_EQ(window.pixelColor(label.left() + 1, label.bottom()), red);
    EXPECT_EQ(window.pixelColor(WindowRect("Label6").topLeft()), FromTColor(kGreen));
    EXPECT_EQ(window.pixelColor(WindowRect("Label6").bottomRight()), FromTColor(kGreen));
    EXPECT_EQ(window.pixelColor(WindowRect("FlatProgressBar3").center()), red);
    // The swatch's centre takes the colour while its corner stays black.
    EXPECT_EQ(window.pixelColor(WindowRect("FlatProgressBar3").topLeft()), QColor(Qt::black));
    // Untouched: the pop-up menu items keep their own background.
    EXPECT_EQ(window.pixelColor(WindowRect("Label17").bottomRight()),
              FromTColor(model().GetRoleColour("Label17", ColourRole::Color)));
}

TEST_F(TForm1Test, AConfirmedColourRepaintsOnlyTheElementsThatShowItsGroup)
{
    // Pending paints are flushed first so only the repaint caused by the change is recorded.
    QApplication::processEvents();
    const PaintedArea painted(*preview);
    dialogs.colourAnswers.push_back(kRed);
    Click("Label13");  // the pop-up's frame, on two screens
    QApplication::processEvents();

    QRegion members;
    for (const ElementRole& member : GroupMembers(ColourGroup::PopupFrame))
        members += WindowRect(member.element);
    EXPECT_FALSE(painted.area.isEmpty());
    // Any painted area outside the group's members would be an element repainted needlessly.
    EXPECT_EQ(painted.area - members, QRegion());
}

TEST_F(TForm1Test, DraggingTheTitleStripMovesTheWindow)
{
    auto* strip = form.findChild<QWidget*>(QStringLiteral("mxFlatFormTitle1"));
    ASSERT_NE(strip, nullptr);
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseMove(strip, QPoint(400, 10));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(400, 10));
    // A 100-pixel drag on the strip moves the window from x 116 to 216.
    EXPECT_EQ(form.pos(), QPoint(216, 104));

    // A drag that starts on a button of the strip leaves the window where it is.
    auto* file = form.findChild<QWidget*>(QStringLiteral("FlatButton25"));
    QTest::mousePress(file, Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseMove(file, QPoint(110, 8));
    QTest::mouseRelease(file, Qt::LeftButton, {}, QPoint(110, 8));
    EXPECT_EQ(form.pos(), QPoint(216, 104));
}

TEST_F(TForm1Test, TitleButtonsAskForTheAboutWindowMinimiseAndClose)
{
    QSignalSpy about(&form, &TForm1::aboutRequested);
    QSignalSpy closed(&form, &TForm1::closed);

    ClickButton("FlatButton43");
    EXPECT_EQ(about.count(), 1);
    ClickButton("FlatButton24");
    EXPECT_TRUE(form.isMinimized());
    // Restored before the close button, which must be clickable.
    form.showNormal();
    ClickButton("FlatButton23");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TForm1Test, BannerHighlightsUnderThePointerAndOpensTheWebSite)
{
    ASSERT_EQ(model().HitTest(kBareWindow.x(), kBareWindow.y()), nullptr);
    auto* pic1 = form.findChild<QWidget*>(QStringLiteral("pic1"));
    auto* pic2 = form.findChild<QWidget*>(QStringLiteral("pic2"));

    // Hovering the ordinary banner swaps it for the highlighted one, which shows a hand cursor.
    QTest::mouseMove(pic1, QPoint(60, 40));
    EXPECT_FALSE(pic1->isVisible());
    EXPECT_TRUE(pic2->isVisible());
    EXPECT_EQ(pic2->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(pic2, Qt::LeftButton, {}, QPoint(60, 40));
    // The web address goes through the dialogs object, so no browser is started.
    EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{QUrl(QStringLiteral("http://") + kWebAddress)});

    // Only the bare window turns the banner back.
    QTest::mouseMove(preview, kBareWindow);
    EXPECT_TRUE(pic1->isVisible());
    EXPECT_FALSE(pic2->isVisible());
}

// A pointer that leaves the window from the banner never crosses the bare window: the leave counts as that.
TEST_F(TForm1Test, BannerGoesBackWhenThePointerLeavesTheWindow)
{
    auto* pic1 = form.findChild<QWidget*>(QStringLiteral("pic1"));
    auto* pic2 = form.findChild<QWidget*>(QStringLiteral("pic2"));
    QTest::mouseMove(pic1, QPoint(60, 40));
    ASSERT_TRUE(pic2->isVisible());

    QEvent leave(QEvent::Leave);
    // The leave is sent to the native window, as when the pointer leaves the screen area, and
    // counts as crossing the bare window.
    QCoreApplication::sendEvent(form.windowHandle(), &leave);
    EXPECT_TRUE(pic1->isVisible());
    EXPECT_FALSE(pic2->isVisible());

    // Moving over an element does not highlight the banner again.
    QTest::mouseMove(preview, PointOn("Label15"));
    EXPECT_TRUE(pic1->isVisible());
    EXPECT_FALSE(pic2->isVisible());
}

TEST_F(TForm1Test, ClicksOnTheBareWindowOnlyAreFormClicks)
{
    QSignalSpy formClicks(&form, &TForm1::formClicked);
    QTest::mouseClick(preview, Qt::LeftButton, {}, kBareWindow);
    // Clicks on elements, even ones that open nothing, are not form clicks.
    Click("line2");
    Click("Label66");
    EXPECT_EQ(formClicks.count(), 1);
}

TEST_F(TForm1Test, PointerShowsHintsAndAHandOverSwatches)
{
    auto* hint = form.findChild<FlatHint*>(QStringLiteral("FlatHint1"));
    ASSERT_NE(hint, nullptr);
    // The hint timer is fired by hand; over `Label2` the hint shown is `Panel5`'s, and the pointer
    // stays an arrow.
    QTest::mouseMove(preview, PointOn("Label2"));
    QMetaObject::invokeMethod(hint->findChild<QTimer*>(QStringLiteral("hintTimer")), "timeout");
    EXPECT_EQ(hint->shownText(), QString::fromStdString(model().Find("Panel5")->hint));
    EXPECT_EQ(preview->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseMove(preview, PointOn("FlatProgressBar5"));
    EXPECT_EQ(preview->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(TForm1Test, HintOverATextThatReadsBadlySaysSoOnASecondLine)
{
    auto* hint = form.findChild<FlatHint*>(QStringLiteral("FlatHint1"));
    auto* timer = hint->findChild<QTimer*>(QStringLiteral("hintTimer"));
    const QString cursorHint = QString::fromStdString(model().Find("Label6")->hint);
    const auto hintOver = [&](std::string_view element) {
        // Passing over the bare window first makes each call enter the element afresh.
        QTest::mouseMove(preview, kBareWindow);
        QTest::mouseMove(preview, PointOn(element));
        QMetaObject::invokeMethod(timer, "timeout");
        return hint->shownText();
    };
    EXPECT_EQ(hintOver("Label6"), cursorHint);

    Click("Label6");
    // The cursor's text colour is set to its own background, a contrast of 1 to 1, which adds the
    // warning line.
    dialogs.colourAnswers.push_back(GroupColour(ColourGroup::CursorBackground));
    ClickButton("FlatButton9");  // "Шрифт"
    EXPECT_EQ(hintOver("Label6"), cursorHint + QStringLiteral("\nПлохо читается: контраст 1,0 : 1"));
    // Only the pair whose contrast is low gets the warning.
    EXPECT_EQ(hintOver("Label7"), QString::fromStdString(model().Find("Label7")->hint)) << "another pair";
}

// On a screen of twice the density every picture is drawn at that density, as crisp as the text
// beside it: what the window shows is the picture painted straight at a ratio of 2, not the
// ordinary picture enlarged.
TEST_F(TForm1Test, PicturesAreDrawnAtTheScreensPixelRatio)
{
    // Each shell picture is compared with one painted straight at ratio 2 onto an image of the
    // widget's size.
    constexpr qreal kRatio = 2;
    struct ShellPicture {
        const char* widget;
        ScaledPicture picture;
    };
    for (const auto& [name, picture] : {ShellPicture{"mxFlatFormTitle1", TitlePicture()},
                                        ShellPicture{"pic1", BannerPicture(false)},
                                        ShellPicture{"pic2", BannerPicture(true)}}) {
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(RenderedAt(*widget, kRatio),
                  PaintedAt(widget->size(), kRatio, [&](QPainter& painter) { picture.Paint(painter); }))
            << name;
    }

    // The preview's pictures, over the background of their screen.
    const QImage preview = RenderedAt(*this->preview, kRatio);
    const auto shown = [&](const QRect& rect) {
        return preview.copy(QRect(rect.topLeft() * kRatio, rect.size() * kRatio));
    };
    const PreviewPictures pictures;
    // The preview pictures are expected over the screen colour of `Panel1`, drawn first, then the
    // picture painted at the same ratio.
    const QColor screen = FromTColor(model().Find("Panel1")->Colour(ColourRole::Color));
    for (const char* name : {"Image1", "Image2"}) {
        const QRect rect = WindowRect(name);
        const QImage picture =
            PaintedAt(rect.size(), kRatio, [&](QPainter& painter) { pictures.For(name)->Paint(painter); });
        EXPECT_EQ(shown(rect), PaintedAt(rect.size(), kRatio, [&](QPainter& painter) {
                      painter.fillRect(QRect(QPoint(), rect.size()), screen);
                      painter.drawImage(QPoint(), picture);
                  }))
            << name;
    }

    // The question mark of the pop-up, beside its caption.
    const PreviewElement& popap = *model().Find("popap");
    // The pop-up's mark is painted at 25 by 25 at ratio 2, then the whole button is drawn at rest
    // with `popap`'s own role colours, caption and font.
    const QPixmap mark = QPixmap::fromImage(PaintedAt(QSize(25, 25), kRatio, [&](QPainter& painter) {
        pictures.For("popap")->Paint(painter);
    }));
    const auto colour = [&](ColourRole role) { return FromTColor(popap.Colour(role)); };
    const FlatButtonColours colours{colour(ColourRole::Color),       colour(ColourRole::ColorFocused),
                                    colour(ColourRole::ColorDown),   colour(ColourRole::ColorBorder),
                                    colour(ColourRole::ColorHighLight), colour(ColourRole::ColorShadow),
                                    colour(ColourRole::FontColor)};
    const QRect rect = WindowRect("popap");
    EXPECT_EQ(shown(rect), PaintedAt(rect.size(), kRatio, [&](QPainter& painter) {
                  PaintFlatButton(painter, QRect(QPoint(), rect.size()), colours, FlatButtonState::AtRest,
                                  QString::fromUtf8(popap.caption), PreviewPainter(model()).FontOf(popap.text), mark);
              }));
}

// At a ratio of 1.5 the window's edges fall on half pixels: the border strips still reach them.
TEST_F(TForm1Test, BorderStripsReachTheEdgesAtOneAndAHalf)
{
    const QImage window = RenderedAt(form, 1.5, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Checking starts at row 38, below the title strip, which ends at 37.5 device pixels.
    const int belowTitle = 38;  // the title strip ends at 37.5
    EXPECT_THAT(EdgePixelsOtherThan(window, FromTColor(kShellBlue), belowTitle), testing::IsEmpty());
}

struct CommandErrorCase {
    CommandError error;
    const char* shown;
};

TEST_F(TForm1Test, AnErrorEndsTheCommandInTheErrorBoxAndTheWindowGoesOn)
{
    for (const auto& [error, shown] : {CommandErrorCase{NotAnIntegerError("x"), "'x' is not a valid integer value."},
                                       CommandErrorCase{ListIndexError(63), "List index out of bounds (63)"}}) {
        dialogs.errors.clear();
        // Each error is thrown from a command run through RunCommand and must be caught and shown
        // as its text.
        form.RunCommand([error = error] { throw error; });
        EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromLatin1(shown)});
    }
    // After the errors the window still answers clicks: the cursor's chooser opens.
    Click("Label6");
    EXPECT_EQ(VisibleChooser(), 3);
}

} // namespace
