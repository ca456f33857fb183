/*
 * Drives the editor's main window on an X display as a person would. The constructor finds the
 * main window, records its top-left corner in origin_ and the windows already mapped in settled_.
 * Every point given to a method is relative to the main window and is turned into a screen point
 * through origin_, which only DragWindow changes. Each action is a click or keys sent through
 * XDisplay, followed by a WaitUntil poll on screen pixels or window lists. settled_ is the
 * baseline that WaitUntilNothingLeftBehind and WaitForNewWindow compare against. The assertion
 * helpers catch WaitTimeout, keep a screenshot and return a failure instead of throwing.
 */
#include "editor_user.h"

#include "child_process.h"
#include "wait_until.h"
#include "window_points.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <stdexcept>

using namespace WindowPoints;

namespace {

// Every window of the program, dialogs included; by what they show, not by their titles, which
// follow the language of the dialogs.
const QStringList kEditorWindows{QStringLiteral("--classname"), QStringLiteral("^col-editor$")};

// The drag source program's window, matched by class name as the editor's windows are.
const QStringList kDragSourceWindow{QStringLiteral("--classname"), QStringLiteral("^e2e-drag-source$")};

std::string Named(const QColor& colour)
{
    return colour.name().toStdString();
}

// Beside the test program, named after the test, so a failed run can be looked at.
void KeepPicture(const QImage& screen)
{
    // current_test_info() is null outside a running test, so the picture is then named
    // "e2e-screen.png"; a later failure in the same test overwrites the earlier picture.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = test ? QString::fromLatin1(test->name()) : QStringLiteral("screen");
    screen.save(QDir(QStringLiteral(E2E_ARTIFACT_DIR)).filePath(QStringLiteral("e2e-%1.png").arg(name)));
}

} // namespace

EditorUser::EditorUser(XDisplay& display, AtStart atStart)
    : display_(display)
{
    QStringList shown;
    if (atStart == AtStart::MainWindowAlone) {
        // Polls until any editor window is visible; the first one listed is taken as the main
        // window.
        WaitUntil("the main window to show", [&] {
            shown = display_.VisibleWindows(kEditorWindows);
            return !shown.isEmpty();
        });
        mainWindow_ = shown.constFirst();
    } else {
        // The box comes up after the main window and takes the keyboard from it.
        WindowId box;
        // The box is the focused editor window; it must differ in size from the main window and be
        // one of exactly two windows, so a main window that happens to have the focus is not
        // mistaken for it.
        WaitUntil("the main window and a box over it to show", [&] {
            shown = display_.VisibleWindows(kEditorWindows);
            box = display_.FocusedWindow();
            return shown.size() == 2 && shown.contains(box) && display_.Geometry(box).size() != kMainWindowSize;
        });
        // Of the two windows, the main window is whichever one is not the box.
        mainWindow_ = shown.constFirst() == box ? shown.constLast() : shown.constFirst();
        // Removing the box leaves only the main window in shown, so the check below holds in both
        // branches.
        shown.removeOne(box);
    }
    const QRect geometry = display_.Geometry(mainWindow_);
    // In MainWindowAlone, a second editor window already showing also fails this check, as does a
    // main window of any other size.
    if (shown.size() != 1 || geometry.size() != kMainWindowSize)
        throw std::runtime_error("the program did not start with its main window alone");
    // For example, with the window at (100, 50), the window point (10, 20) is the screen point
    // (110, 70).
    origin_ = geometry.topLeft();
    // settled_ holds the box and any frame around it, so the wait in CloseTheBox passes once these
    // have gone; with BoxLeftOpen the box simply joins settled_ below.
    if (atStart == AtStart::BoxOverMainWindow) {
        // What else shows now is the box's; once it has gone, only the main window is left.
        for (const MappedWindow& window : display_.MappedTopLevelWindows())
            settled_.append(window.id);
        // boxAtStart_ stays an empty QSize unless this line runs.
        boxAtStart_ = CloseTheBox();
    }
    // A box left open for the test counts among what showed at start.
    settled_.clear();
    for (const MappedWindow& window : display_.MappedTopLevelWindows())
        settled_.append(window.id);
}

// Ends the drag source started by the last DropFiles, if any was started.
EditorUser::~EditorUser()
{
    if (fileManager_)
        Stop(*fileManager_);
}

QPoint EditorUser::OnScreen(QPoint windowPoint) const
{
    return origin_ + windowPoint;
}

QColor EditorUser::ColourAt(const QImage& screen, QPoint windowPoint) const
{
    return screen.pixelColor(OnScreen(windowPoint));
}

void EditorUser::ClickAndStepAside(QPoint windowPoint)
{
    // The pointer is then left at kRestingPlace, as StepAside also does, so each step starts with
    // the pointer off the clicked element.
    display_.Click(OnScreen(windowPoint));
    display_.MovePointer(kRestingPlace);
}

void EditorUser::WaitForColour(QPoint windowPoint, const QColor& colour, const std::string& what)
{
    // Each poll grabs the whole screen and reads the one pixel.
    WaitUntil(what, [&] { return ColourAt(display_.Grab(), windowPoint) == colour; });
}

void EditorUser::OpenFileMenu()
{
    // The menu counts as open once the pixel at kFileMenuFace turns kShellBlue; CloseFileMenu and
    // MenusClosed wait for that same pixel to change.
    display_.Click(OnScreen(kFileButton));
    WaitForColour(kFileMenuFace, kShellBlue, "the file menu to open");
}

// The window that opened over the main window and took the keyboard, so typed keys reach it; the
// about window, told by its size, is none.
WindowId EditorUser::WaitForDialog()
{
    WindowId dialog;
    WaitUntil("a dialog to open and take the keyboard", [&] {
        // A dialog must hold the keyboard, be an editor window other than the main one and not
        // have the about window's size.
        dialog = display_.FocusedWindow();
        return dialog != mainWindow_ && display_.VisibleWindows(kEditorWindows).contains(dialog)
            && display_.Geometry(dialog).size() != kAboutWindowSize;
    });
    return dialog;
}

void EditorUser::WaitUntilClosed(const WindowId& dialog, const std::string& what)
{
    WaitUntil(what + " to close", [&] { return !display_.VisibleWindows(kEditorWindows).contains(dialog); });
}

void EditorUser::WaitUntilNothingLeftBehind(const std::string& what)
{
    std::vector<MappedWindow> leftOver;
    try {
        // Each poll rebuilds leftOver, so on timeout it names the windows seen in the last poll.
        WaitUntil("the screen to be clear of " + what, [&] {
            leftOver.clear();
            for (MappedWindow& window : display_.MappedTopLevelWindows()) {
                if (!settled_.contains(window.id))
                    leftOver.push_back(std::move(window));
            }
            return leftOver.empty();
        });
    } catch (const WaitTimeout& timeout) {
        std::string left;
        for (const MappedWindow& window : leftOver) {
            const QRect& at = window.geometry;
            left += "\n  window " + window.id.toStdString() + ", " + std::to_string(at.width()) + " x "
                + std::to_string(at.height()) + " at " + std::to_string(at.x()) + ", " + std::to_string(at.y());
        }
        // Rethrown with each window listed, e.g. "window <id>, 200 x 100 at 10, 20".
        throw WaitTimeout(timeout.what() + std::string(", windows left behind:") + left);
    }
}

void EditorUser::OpenFileMenuAndSubmenu()
{
    OpenFileMenu();
    display_.MovePointer(OnScreen(kNewItem));
    WaitForColour(kSubmenuFace, kShellBlue, "the submenu of the built-in schemes to open");
}

void EditorUser::ApplyBuiltinScheme(std::string_view scheme)
{
    // Looked up by each item's scheme field; an unknown name throws before anything is clicked.
    const auto item = std::ranges::find(kSchemeItems, scheme, &SchemeItem::scheme);
    if (item == kSchemeItems.end())
        throw std::invalid_argument("no menu item for " + std::string(scheme));
    OpenFileMenuAndSubmenu();
    ClickAndStepAside(item->point);
}

void EditorUser::PickColour(QPoint element, const QColor& colour)
{
    ClickAndStepAside(element);
    AnswerColourDialog(colour);
}

void EditorUser::AnswerColourDialog(const QColor& colour)
{
    const WindowId dialog = WaitForDialog();
    // Alt+H goes to the "HTML:" field, in Qt's English and Russian texts alike.
    display_.PressKeys(QStringLiteral("alt+h"));
    display_.PressKeys(QStringLiteral("ctrl+a"));
    display_.Type(colour.name());
    display_.PressKeys(QStringLiteral("Return"));
    WaitUntilClosed(dialog, "the colour dialog");
    // Also waits for anything else the colour dialog mapped to go, not just its own window.
    WaitUntilNothingLeftBehind("the colour dialog");
}

void EditorUser::AnswerFileDialog(const QString& path)
{
    const WindowId dialog = WaitForDialog();
    // The file name field has the keyboard and may offer the last name chosen.
    display_.PressKeys(QStringLiteral("ctrl+a"));
    display_.Type(path);
    display_.PressKeys(QStringLiteral("Return"));
    // Unlike the colour dialog, this does not wait for other windows to go, because callers may
    // expect a box to come up next.
    WaitUntilClosed(dialog, "the file dialog");
}

void EditorUser::SaveAs(const QString& schemeName, const QString& path)
{
    // StartSaveAs stops after the file dialog closes; this also waits for nothing new to remain.
    StartSaveAs(schemeName, path);
    WaitUntilNothingLeftBehind("the save dialog");
}

void EditorUser::StartSaveAs(const QString& schemeName, const QString& path)
{
    OpenFileMenu();
    ClickAndStepAside(kSaveItem);
    WaitForColour(kNamePromptFace, kShellBlue, "the name prompt to open");
    display_.Click(OnScreen(kNameEdit));
    display_.PressKeys(QStringLiteral("ctrl+a"));
    display_.Type(schemeName);
    ClickAndStepAside(kNameOk);
    AnswerFileDialog(path);
}

void EditorUser::AcceptTheFileDialog()
{
    const WindowId dialog = WaitForDialog();
    display_.PressKeys(QStringLiteral("Return"));
    WaitUntilClosed(dialog, "the file dialog");
}

void EditorUser::Open(const QString& path)
{
    OpenFileMenu();
    ClickAndStepAside(kOpenItem);
    AnswerFileDialog(path);
    WaitUntilNothingLeftBehind("the open dialog");
}

QSize EditorUser::OpenAndCloseTheBox(const QString& path)
{
    OpenFileMenu();
    ClickAndStepAside(kOpenItem);
    AnswerFileDialog(path);
    return CloseTheBox();
}

QSize EditorUser::CloseTheBox()
{
    const WindowId box = WaitForDialog();
    // Read before Return, because once the box closes its geometry is gone.
    const QSize size = display_.Geometry(box).size();
    display_.PressKeys(QStringLiteral("Return"));
    WaitUntilClosed(box, "the box");
    WaitUntilNothingLeftBehind("the box");
    return size;
}

void EditorUser::CloseFileMenu()
{
    ClickAndStepAside(kFileButton);
    WaitUntil("the file menu to close", [&] { return ColourAt(display_.Grab(), kFileMenuFace) != kShellBlue; });
}

void EditorUser::Close(Closing way)
{
    // Each case returns the void result of its last call, so the switch needs no break.
    switch (way) {
    case Closing::CloseButton: return ClickAndStepAside(kCloseButton);
    case Closing::ExitItem:
        OpenFileMenu();
        return ClickAndStepAside(kExitItem);
    case Closing::AltF4: return PressKeys(QStringLiteral("alt+F4"));
    case Closing::CtrlQ: return PressKeys(QStringLiteral("ctrl+q"));
    }
}

// With a window manager the box has a frame around it: the smallest window on the screen that holds the box.
QRect EditorUser::WaitForTheBox()
{
    // For example, a box of 300 x 100 inside a 310 x 130 frame and a full-screen window: both
    // contain it, and the frame has the smaller area.
    QRect box = display_.Geometry(WaitForDialog());
    QRect framed;
    for (const MappedWindow& window : display_.MappedTopLevelWindows()) {
        const QRect& around = window.geometry;
        if (around.contains(box) && (framed.isNull() || around.width() * around.height() < framed.width() * framed.height()))
            framed = around;
    }
    // A null framed means no mapped window contains the box, so the box's own rectangle is
    // returned.
    return framed.isNull() ? box : framed;
}

void EditorUser::AnswerTheBox(const QString& keys)
{
    const WindowId box = WaitForDialog();
    display_.PressKeys(keys);
    WaitUntilClosed(box, "the box");
}

void EditorUser::SaveInThePrompt(const QString& schemeName, const QString& path)
{
    WaitForColour(kNamePromptFace, kShellBlue, "the name prompt to open");
    display_.Click(OnScreen(kNameEdit));
    display_.PressKeys(QStringLiteral("ctrl+a"));
    display_.Type(schemeName);
    display_.PressKeys(QStringLiteral("Return"));
    AnswerFileDialog(path);
}

void EditorUser::PressKeys(const QString& keys)
{
    // The click on the right border hands the main window the keyboard; the wait checks that it
    // really has it before any key is sent.
    ClickAndStepAside(kRightBorder);
    WaitUntil("the main window to take the keyboard", [&] { return display_.FocusedWindow() == mainWindow_; });
    display_.PressKeys(keys);
}

void EditorUser::SaveWithKeys(const QString& schemeName, const QString& path)
{
    OpenNamePromptWithKeys();
    display_.PressKeys(QStringLiteral("ctrl+a"));
    display_.Type(schemeName);
    SaveWithEnter(path);
}

void EditorUser::SaveWithKeysTakingBackASlip(const QString& slip, const QString& path)
{
    OpenNamePromptWithKeys();
    display_.PressKeys(QStringLiteral("ctrl+a"));
    display_.Type(slip);
    // The sequence ends on an undo, so the prompt is left holding the name it had before the slip
    // was typed.
    for (const char* keys : {"ctrl+z", "ctrl+y", "ctrl+z", "ctrl+shift+z", "ctrl+z"})
        display_.PressKeys(QString::fromLatin1(keys));
    SaveWithEnter(path);
}

// The prompt's edit has the keyboard and keeps the name typed last time.
void EditorUser::OpenNamePromptWithKeys()
{
    PressKeys(QStringLiteral("ctrl+s"));
    WaitForColour(kNamePromptFace, kShellBlue, "the name prompt to open");
}

void EditorUser::SaveWithEnter(const QString& path)
{
    display_.PressKeys(QStringLiteral("Return"));
    AnswerFileDialog(path);
    WaitUntilNothingLeftBehind("the save dialog");
}

void EditorUser::OpenWithKeys(const QString& path)
{
    PressKeys(QStringLiteral("ctrl+o"));
    AnswerFileDialog(path);
    WaitUntilNothingLeftBehind("the open dialog");
}

void EditorUser::OpenWithKeysAlone(const QString& path)
{
    // Unlike OpenWithKeys, no click goes first, so this shows whether the editor itself left the
    // main window with the keyboard.
    display_.PressKeys(QStringLiteral("ctrl+o"));
    AnswerFileDialog(path);
    WaitUntilNothingLeftBehind("the open dialog");
}

void EditorUser::DropFiles(const QStringList& paths, QPoint windowPoint)
{
    // Only one drag source runs at a time; the previous one is stopped before a new one starts.
    if (fileManager_)
        Stop(*fileManager_);
    fileManager_ = std::make_unique<QProcess>();
    QProcess& source = *fileManager_;
    DieWithParent(source);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The drag source must run on the same X display as the editor and under Qt's X11 platform, or
    // it could not drag onto the editor's window.
    environment.insert(QStringLiteral("DISPLAY"), display_.Name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    source.setProcessEnvironment(environment);
    source.start(QStringLiteral(DRAG_SOURCE_PROGRAM), paths);
    if (!source.waitForStarted())
        throw std::runtime_error("cannot start " DRAG_SOURCE_PROGRAM);

    QStringList shown;
    WaitUntil("the file manager's window to show", [&] {
        shown = display_.VisibleWindows(kDragSourceWindow);
        return !shown.isEmpty();
    });
    const QPoint grabbed = display_.Geometry(shown.constFirst()).center();
    display_.PressButton(grabbed);
    // A short first move starts the drag at the source before the pointer travels to the target
    // point.
    display_.MovePointer(grabbed + QPoint(10, -10));
    display_.MovePointer(OnScreen(windowPoint));
    QByteArray said;
    // said keeps everything read so far, so a line split across two reads is still found; each
    // poll waits at most 40 ms for output.
    const auto saysSoon = [&](const std::string& what, const QByteArray& line) {
        WaitUntil(what, [&] {
            source.waitForReadyRead(40);
            said += source.readAllStandardOutput();
            return said.contains(line);
        });
    };
    // The button stays pressed until the drag source prints "accepted 1", so the drop happens only
    // after the main window has accepted the files.
    saysSoon("the main window to answer the dragged files", "accepted 1");
    display_.ReleaseButton();
    saysSoon("the drag to end", "dropped");
    display_.MovePointer(kRestingPlace);
    // Only its own window: the main window may be showing a box about the drop by now.
    WaitUntil("the file manager's window to go", [&] { return display_.VisibleWindows(kDragSourceWindow).isEmpty(); });
}

void EditorUser::PointAt(QPoint windowPoint)
{
    display_.MovePointer(OnScreen(windowPoint));
}

void EditorUser::StepAside()
{
    display_.MovePointer(kRestingPlace);
}

void EditorUser::DragWindow(QPoint offset)
{
    // The press is on a blank part of the title strip, where a press moves the window instead of
    // working a control.
    const QPoint grabbed = OnScreen(kTitleStripBlank);
    display_.PressButton(grabbed);
    // A window manager moves the window once it has taken the pointer and the keyboard for it.
    if (display_.HasWindowManager())
        WaitUntil("the window manager to take up the move", [&] { return display_.KeyboardGrabbed(); });
    // The move is made in two steps, halfway and then the whole offset; e.g. an offset of (40, 20)
    // passes grabbed + (20, 10) first.
    display_.MovePointer(grabbed + offset / 2);
    display_.MovePointer(grabbed + offset);
    display_.ReleaseButton();
    const QPoint moved = origin_ + offset;
    WaitUntil("the main window to move", [&] { return display_.Geometry(mainWindow_).topLeft() == moved; });
    // origin_ changes only once the window is seen at its new place, so every later window point
    // follows the move.
    origin_ = moved;
    StepAside();
}

// A window the program mapped since it started (a hint, a dialog, the about window), of that size if one is given.
MappedWindow EditorUser::WaitForNewWindow(const std::string& what, std::optional<QSize> size)
{
    MappedWindow shown;
    WaitUntil(what, [&] {
        for (MappedWindow& window : display_.MappedTopLevelWindows()) {
            // The first window mapped since start that has the given size, or any size when none
            // is given, is the one returned.
            if (!settled_.contains(window.id) && (!size || window.geometry.size() == *size)) {
                shown = std::move(window);
                return true;
            }
        }
        return false;
    });
    return shown;
}

QRect EditorUser::HintAt(QPoint windowPoint)
{
    PointAt(windowPoint);
    return WaitForNewWindow("a hint to come up").geometry;
}

QRect EditorUser::ShowAboutWindow()
{
    ClickAndStepAside(kAboutButton);
    return WaitForNewWindow("the about window to show", kAboutWindowSize).geometry;
}

void EditorUser::PressKeysInTheAboutWindow(const QRect& about, const QString& keys)
{
    // about is already in screen coordinates, so the point is not passed through OnScreen.
    display_.Click(about.topLeft() + kAboutBareWindow);
    WaitUntil("the about window to take the keyboard", [&] {
        const WindowId focused = display_.FocusedWindow();
        // Any editor window other than the main one counts here, since the about window is the
        // only other one expected.
        return focused != mainWindow_ && display_.VisibleWindows(kEditorWindows).contains(focused);
    });
    display_.PressKeys(keys);
}

testing::AssertionResult EditorUser::AboutWindowGone()
{
    try {
        WaitUntilNothingLeftBehind("the about window");
        return testing::AssertionSuccess();
    } catch (const WaitTimeout& timeout) {
        KeepPicture(display_.Grab());
        return testing::AssertionFailure() << timeout.what();
    }
}

testing::AssertionResult EditorUser::ShowsAt(QPoint windowPoint, const QColor& colour)
{
    try {
        WaitForColour(windowPoint, colour, Named(colour) + " in the main window");
        return testing::AssertionSuccess();
    } catch (const WaitTimeout& timeout) {
        const QImage screen = display_.Grab();
        KeepPicture(screen);
        // The failure gives the colour that was expected and the one the final grab shows.
        return testing::AssertionFailure() << timeout.what() << ", it shows " << Named(ColourAt(screen, windowPoint));
    }
}

testing::AssertionResult EditorUser::MenusClosed()
{
    try {
        WaitUntil("the file menu and its submenu to close", [&] {
            const QImage screen = display_.Grab();
            // Both pixels are read from a single grab, so the two menus are judged at the same
            // moment.
            return ColourAt(screen, kFileMenuFace) != kShellBlue && ColourAt(screen, kSubmenuFace) != kShellBlue;
        });
        return testing::AssertionSuccess();
    } catch (const WaitTimeout& timeout) {
        KeepPicture(display_.Grab());
        return testing::AssertionFailure() << timeout.what();
    }
}

testing::AssertionResult EditorUser::Shows(const SchemeColours& colours)
{
    // An empty QRect contains no point, so every sample is checked.
    return ShowsAround(colours, QRect());
}

testing::AssertionResult EditorUser::ShowsAround(const SchemeColours& colours, const QRect& covered)
{
    QImage screen;
    const auto showsAll = [&] {
        screen = display_.Grab();
        return std::ranges::all_of(kSamples, [&](const Sample& sample) {
            // Samples under covered are skipped, e.g. those lying under a box that is still open.
            return covered.contains(OnScreen(sample.point)) || ColourAt(screen, sample.point) == colours.Of(sample.group);
        });
    };
    try {
        WaitUntil("the preview's colours", showsAll);
        return testing::AssertionSuccess();
    } catch (const WaitTimeout& timeout) {
        // screen holds the grab from the last poll, so the picture and the list below show the
        // same state.
        KeepPicture(screen);
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << timeout.what() << ':';
        for (const Sample& sample : kSamples) {
            const QColor shown = ColourAt(screen, sample.point);
            // Only the wrong samples that lie outside covered are listed, each with the colour
            // shown and the colour expected.
            if (shown != colours.Of(sample.group) && !covered.contains(OnScreen(sample.point)))
                failure << "\n  " << sample.what << " shows " << Named(shown) << ", not " << Named(colours.Of(sample.group));
        }
        return failure;
    }
}
