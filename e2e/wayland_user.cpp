#include "wayland_user.h"

#include "wait_until.h"
#include "window_points.h"

#include <QDir>

#include <algorithm>
#include <stdexcept>

using namespace WindowPoints;

namespace {

// The pointer's last step onto a point it arrives at, from the upper left.
constexpr QPoint kLastStep{2, 2};

// A point of the about window's bottom border strip, in the shell's blue; where the desktop
// places the window, the main window beneath shows its bare grey there.
constexpr QPoint kAboutBottomBorder{100, 209};

// Where a hint's top-left corner shows: below the pointer.
constexpr QPoint kHintBelowPointer{0, 20};
// A hint: a black frame, then the strip in the desktop colour down its left side.
const QColor kHintFrame{0, 0, 0};
const QColor kHintStrip{58, 110, 165};

std::string Named(const QColor& colour)
{
    return colour.name().toStdString();
}

std::string Named(QPoint point)
{
    return std::to_string(point.x()) + ", " + std::to_string(point.y());
}

std::string Listed(const std::vector<SwayWindow>& windows)
{
    std::string listed;
    for (const SwayWindow& window : windows) {
        listed += "\n  " + std::to_string(window.id) + ": " + std::to_string(window.geometry.width()) + " x "
                  + std::to_string(window.geometry.height()) + " at " + Named(window.geometry.topLeft())
                  + (window.focused ? ", with the keyboard" : "");
    }
    return listed;
}

// Beside the test program, named after the test, so a failed run can be looked at.
void KeepPicture(const QImage& screen)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QString name = test ? QString::fromLatin1(test->name()) : QStringLiteral("screen");
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    screen.save(QDir(QStringLiteral(E2E_ARTIFACT_DIR)).filePath(QStringLiteral("wayland-%1.png").arg(name)));
}

// The keyboard's mark on a flat button at `bounds` on the screen: a frame one pixel in from its
// edges, black under white dots, where the button's face is neither.
bool FocusMarked(const QImage& screen, QRect bounds)
{
    const int top = bounds.top() + 1;
    for (int x = bounds.left() + 1; x <= bounds.right() - 2; ++x) {
        const QColor shown = screen.pixelColor(x, top);
        if (shown != Qt::black && shown != Qt::white)
            return false;
    }
    return true;
}

} // namespace

WaylandUser::WaylandUser(SwayDesktop& desktop, VncSeat& seat)
    : desktop_(desktop)
    , seat_(seat)
{
    std::vector<SwayWindow> shown;
    WaitUntil("the main window to show", [&] {
        shown = desktop_.Windows();
        return !shown.empty();
    });
    if (shown.size() != 1 || shown.front().geometry.size() != kMainWindowSize)
        throw std::runtime_error("the program did not start with its main window alone");
    mainWindow_ = shown.front().id;
    seat_.MovePointer(kRestingPlace);
}

QRect WaylandUser::Geometry(qint64 window)
{
    for (const SwayWindow& shown : desktop_.Windows()) {
        if (shown.id == window)
            return shown.geometry;
    }
    throw std::runtime_error("window " + std::to_string(window) + " is gone");
}

QPoint WaylandUser::OnScreen(QPoint windowPoint)
{
    return Geometry(mainWindow_).topLeft() + windowPoint;
}

// A hand brings the pointer onto the window, where the program answers its coming with the
// pointer's shape, and on over the window to the point: the pointer never comes to rest where it
// entered. XWayland's programs depend on that: a press that follows the entering with no move
// between reaches XWayland, but not a program that reads the pointer through the X input
// extension, as Qt does; the window then neither takes the click nor is dragged.
void WaylandUser::ArriveAt(QPoint point)
{
    static const QRegularExpression taken(QStringLiteral(R"(-> wl_pointer@\d+\.enter\([\s\S]*wl_pointer@\d+\.set_cursor\()"));
    const qsizetype mark = desktop_.ProtocolMark();
    seat_.MovePointer(point - kLastStep);
    WaitUntil("the window to take the pointer", [&] { return desktop_.ToldSince(mark, taken); });
    seat_.MovePointer(point);
}

// The hand stays on the window until the eye has seen the program answer. XWayland depends on it:
// it queues a click for its own time, but takes the pointer's leaving from a window at once, and a
// click it handles after the leaving goes to no window.
void WaylandUser::ClickAndStepAside(QPoint windowPoint, const std::string& what, const std::function<bool()>& answered)
{
    ArriveAt(OnScreen(windowPoint));
    seat_.Click(OnScreen(windowPoint));
    WaitUntil(what, answered);
    seat_.MovePointer(kRestingPlace);
}

void WaylandUser::WaitForColour(QPoint windowPoint, const QColor& colour, const std::string& what)
{
    const QPoint point = OnScreen(windowPoint);
    WaitUntil(what, [&] { return desktop_.Grab().pixelColor(point) == colour; });
}

bool WaylandUser::Focused(qint64 window)
{
    const std::vector<SwayWindow> windows = desktop_.Windows();
    return std::ranges::any_of(windows, [&](const SwayWindow& shown) { return shown.id == window && shown.focused; });
}

// Its own border strip shows where it lies over the main window.
bool WaylandUser::AboutDrawn(qint64 about)
{
    return desktop_.Grab().pixelColor(Geometry(about).topLeft() + kAboutBottomBorder) == kShellBlue;
}

qint64 WaylandUser::ShowAbout()
{
    qint64 about = 0;
    ClickAndStepAside(kAboutButton, "the about window to show", [&] {
        for (const SwayWindow& window : desktop_.Windows()) {
            if (window.id != mainWindow_ && window.geometry.size() == kAboutWindowSize)
                about = window.id;
        }
        return about != 0;
    });
    // Listed as soon as it maps, the window takes the pointer only once it is drawn in its place.
    WaitUntil("the about window to be drawn", [&] { return AboutDrawn(about); });
    return about;
}

void WaylandUser::PressKeysOnly(const QString& keys)
{
    for (const QString& key : keys.split(QLatin1Char(' ')))
        seat_.PressKeys(key);
}

void WaylandUser::WaitForKeyboardInMainWindow()
{
    WaitUntil("the main window to have the keyboard", [&] { return Focused(mainWindow_); });
}

qint64 WaylandUser::WaitForAboutInFront()
{
    std::vector<SwayWindow> windows;
    try {
        WaitUntil("the about window in front with the keyboard", [&] {
            windows = desktop_.Windows();
            return !windows.empty() && windows.back().id != mainWindow_
                && windows.back().geometry.size() == kAboutWindowSize && windows.back().focused;
        });
    } catch (const WaitTimeout& timeout) {
        KeepPicture(desktop_.Grab());
        throw WaitTimeout(std::string(timeout.what()) + "; the windows, topmost last:" + Listed(windows));
    }
    const qint64 about = windows.back().id;
    WaitUntil("the about window to be drawn in front", [&] { return AboutDrawn(about); });
    return about;
}

void WaylandUser::BringMainWindowToFront(qint64 about)
{
    desktop_.Focus(mainWindow_);
    WaitUntil("the main window in front with the keyboard", [&] {
        const std::vector<SwayWindow> windows = desktop_.Windows();
        return !windows.empty() && windows.back().id == mainWindow_ && windows.back().focused;
    });
    try {
        WaitUntil("the main window to be drawn over the about window", [&] { return !AboutDrawn(about); });
    } catch (const WaitTimeout&) {
        KeepPicture(desktop_.Grab());
        throw;
    }
}

void WaylandUser::WaitForClosing(qint64 window)
{
    WaitUntil("the window to close and the main window to have the keyboard", [&] {
        const std::vector<SwayWindow> windows = desktop_.Windows();
        return std::ranges::none_of(windows, [&](const SwayWindow& shown) { return shown.id == window; })
            && std::ranges::any_of(windows, [&](const SwayWindow& shown) { return shown.id == mainWindow_ && shown.focused; });
    });
}

testing::AssertionResult WaylandUser::ShowsFocusMark(QRect marked, QRect unmarked)
{
    QImage screen;
    QPoint origin;
    const auto ringed = [&](QRect element) { return FocusMarked(screen, element.translated(origin)); };
    try {
        WaitUntil("the keyboard's mark to move", [&] {
            origin = Geometry(mainWindow_).topLeft();
            screen = desktop_.Grab();
            return ringed(marked) && !ringed(unmarked);
        });
        return testing::AssertionSuccess();
    } catch (const WaitTimeout& timeout) {
        KeepPicture(screen);
        return testing::AssertionFailure() << timeout.what() << ": the mark " << (ringed(marked) ? "rings" : "is not on")
                                           << " the element it should be on, and " << (ringed(unmarked) ? "rings" : "is not on")
                                           << " the other";
    }
}

// The desktop takes a drag up when the program asks it to, which it does only on seeing the
// press: a pointer moved before that would not carry the window along. Taking the drag up, sway
// takes the pointer from the program, and says so in its protocol log after the press it passed on.
void WaylandUser::DragTitleStrip(qint64 window, QPoint grabbed, QPoint offset)
{
    const QRect before = Geometry(window);
    ArriveAt(before.topLeft() + grabbed);
    const qsizetype mark = desktop_.ProtocolMark();
    seat_.PressButton();
    static const QRegularExpression takenUp(
        QStringLiteral(R"(-> wl_pointer@\d+\.button\(\d+, \d+, 272, 1\)[\s\S]*-> wl_pointer@\d+\.leave\()"));
    WaitUntil("the desktop to take the drag up", [&] { return desktop_.ToldSince(mark, takenUp); });
    seat_.MovePointer(before.topLeft() + grabbed + offset);
    QRect now;
    try {
        WaitUntil("the window to follow the pointer", [&] {
            now = Geometry(window);
            return now.topLeft() == before.topLeft() + offset;
        });
    } catch (const WaitTimeout& timeout) {
        seat_.ReleaseButton();
        throw WaitTimeout(std::string(timeout.what()) + ": it went from " + Named(before.topLeft()) + " to "
                          + Named(now.topLeft()));
    }
    seat_.ReleaseButton();
    seat_.MovePointer(kRestingPlace);
}

void WaylandUser::OpenFileMenu()
{
    ArriveAt(OnScreen(kFileButton));
    seat_.Click(OnScreen(kFileButton));
    WaitForColour(kFileMenuFace, kShellBlue, "the file menu to open");
}

void WaylandUser::ApplyBuiltinScheme(std::string_view scheme)
{
    const QPoint item = SchemeItemPoint(scheme);
    OpenFileMenu();
    seat_.MovePointer(OnScreen(kNewItem));
    WaitForColour(kSubmenuFace, kShellBlue, "the submenu of the built-in schemes to open");
    seat_.Click(OnScreen(item));
    WaitUntil("the file menu to close", [&] { return desktop_.Grab().pixelColor(OnScreen(kFileMenuFace)) != kShellBlue; });
    seat_.MovePointer(kRestingPlace);
}

void WaylandUser::PressKeys(const QString& keys)
{
    ClickAndStepAside(kRightBorder, "the main window to take the keyboard", [&] { return Focused(mainWindow_); });
    seat_.PressKeys(keys);
}

// The window that opened over the main window and took the keyboard, so typed keys reach it.
qint64 WaylandUser::WaitForDialog()
{
    qint64 dialog = 0;
    WaitUntil("a dialog to open and take the keyboard", [&] {
        for (const SwayWindow& window : desktop_.Windows()) {
            if (window.focused && window.id != mainWindow_)
                dialog = window.id;
        }
        return dialog != 0;
    });
    return dialog;
}

void WaylandUser::AnswerFileDialog(const QString& path)
{
    const qint64 dialog = WaitForDialog();
    // The file name field has the keyboard and may offer the last name chosen.
    seat_.PressKeys(QStringLiteral("ctrl+a"));
    seat_.Type(path);
    seat_.PressKeys(QStringLiteral("Return"));
    WaitUntil("the file dialog to close", [&] {
        const std::vector<SwayWindow> windows = desktop_.Windows();
        return std::ranges::none_of(windows, [&](const SwayWindow& window) { return window.id == dialog; });
    });
}

void WaylandUser::SaveWithKeys(const QString& schemeName, const QString& path)
{
    PressKeys(QStringLiteral("ctrl+s"));
    WaitForColour(kNamePromptFace, kShellBlue, "the name prompt to open");
    // The prompt's edit has the keyboard and keeps the name typed last time.
    seat_.PressKeys(QStringLiteral("ctrl+a"));
    seat_.Type(schemeName);
    seat_.PressKeys(QStringLiteral("Return"));
    AnswerFileDialog(path);
}

void WaylandUser::OpenWithKeys(const QString& path)
{
    PressKeys(QStringLiteral("ctrl+o"));
    AnswerFileDialog(path);
}

void WaylandUser::CloseMainWindow()
{
    ArriveAt(OnScreen(kCloseButton));
    seat_.Click(OnScreen(kCloseButton));
}

testing::AssertionResult WaylandUser::Shows(const SchemeColours& colours)
{
    QImage screen;
    QPoint origin;
    const auto showsAll = [&] {
        origin = Geometry(mainWindow_).topLeft();
        screen = desktop_.Grab();
        return std::ranges::all_of(kSamples, [&](const Sample& sample) {
            return screen.pixelColor(origin + sample.point) == colours.Of(sample.group);
        });
    };
    try {
        WaitUntil("the preview's colours", showsAll);
        return testing::AssertionSuccess();
    } catch (const WaitTimeout& timeout) {
        KeepPicture(screen);
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << timeout.what() << ':';
        for (const Sample& sample : kSamples) {
            const QColor shown = screen.pixelColor(origin + sample.point);
            if (shown != colours.Of(sample.group))
                failure << "\n  " << sample.what << " shows " << Named(shown) << ", not " << Named(colours.Of(sample.group));
        }
        return failure;
    }
}

testing::AssertionResult WaylandUser::ShowsHintBelow(QPoint windowPoint)
{
    const QPoint pointer = OnScreen(windowPoint);
    const QPoint corner = pointer + kHintBelowPointer;
    // The pointer comes onto the element and moves on it: coming onto it alone is no move.
    ArriveAt(pointer);
    QImage screen;
    try {
        WaitUntil("a hint below the pointer", [&] {
            screen = desktop_.Grab();
            return screen.pixelColor(corner) == kHintFrame && screen.pixelColor(corner + QPoint(1, 1)) == kHintStrip
                && screen.pixelColor(corner + QPoint(-1, 1)) != kHintFrame;
        });
        seat_.MovePointer(kRestingPlace);
        return testing::AssertionSuccess();
    } catch (const WaitTimeout& timeout) {
        KeepPicture(screen);
        seat_.MovePointer(kRestingPlace);
        return testing::AssertionFailure() << timeout.what() << ": the pointer at " << Named(pointer) << ", "
                                           << Named(corner) << " shows " << Named(screen.pixelColor(corner));
    }
}
