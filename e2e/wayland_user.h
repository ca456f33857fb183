#pragma once

#include "scheme_colours.h"
#include "sway_desktop.h"
#include "vnc_seat.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A user of the editor on a Wayland desktop: finds its windows where the compositor placed them,
// clicks, drags and types through the seat as a person would, and waits for what a person would
// wait to see before going on. Window points are in the window's own pixels.
class WaylandUser {
public:
    // Waits for the main window to show, alone.
    WaylandUser(SwayDesktop& desktop, VncSeat& seat);

    qint64 MainWindow() const { return mainWindow_; }
    // Every window of the desktop, which shows only the editor's.
    std::vector<SwayWindow> Windows() { return desktop_.Windows(); }
    QRect Geometry(qint64 window);

    // "О программе", and the about window shows; gives it.
    qint64 ShowAbout();
    // The window's title strip pressed at `grabbed`, the pointer moved by `offset` once the
    // desktop has taken the drag up, as a person sees it follow, and released.
    void DragTitleStrip(qint64 window, QPoint grabbed, QPoint offset);
    // Keys in turn, separated by spaces, each named as VncSeat::PressKeys names it, to whichever
    // window has the keyboard; the pointer stays where it rests.
    void PressKeysOnly(const QString& keys);
    // Waits for the main window to have the keyboard.
    void WaitForKeyboardInMainWindow();
    // Waits for the about window to be the topmost window, with the keyboard, and drawn; gives it.
    qint64 WaitForAboutInFront();
    // sway's focus on the main window, as a person's key for it does; waits for the main window in
    // front with the keyboard, drawn over the about window that was in front of it.
    void BringMainWindowToFront(qint64 about);
    // Waits for the window to be gone and the main window to have the keyboard.
    void WaitForClosing(qint64 window);
    // Whether the keyboard's mark rings the main window's element at `marked` and not the one at
    // `unmarked`, given time to move.
    testing::AssertionResult ShowsFocusMark(QRect marked, QRect unmarked);
    // "Файл", "Новое    >>", the scheme's item.
    void ApplyBuiltinScheme(std::string_view scheme);
    // Ctrl+S, the name typed into the prompt, Enter, then the path in the save dialog.
    void SaveWithKeys(const QString& schemeName, const QString& path);
    // Ctrl+O, then the path in the open dialog.
    void OpenWithKeys(const QString& path);
    // A click on the main window's "X".
    void CloseMainWindow();

    // Whether the sample points show these colours, given time to change.
    testing::AssertionResult Shows(const SchemeColours& colours);
    // The pointer rests on `windowPoint` of the main window: whether a hint shows just below it.
    testing::AssertionResult ShowsHintBelow(QPoint windowPoint);

private:
    QPoint OnScreen(QPoint windowPoint);
    // The pointer brought from the resting place onto a window and on over it to `point`.
    void ArriveAt(QPoint point);
    // From the resting place, and back once the program has given the answer `what`.
    void ClickAndStepAside(QPoint windowPoint, const std::string& what, const std::function<bool()>& answered);
    void WaitForColour(QPoint windowPoint, const QColor& colour, const std::string& what);
    bool Focused(qint64 window);
    bool AboutDrawn(qint64 about);
    void OpenFileMenu();
    void PressKeys(const QString& keys);
    qint64 WaitForDialog();
    void AnswerFileDialog(const QString& path);

    SwayDesktop& desktop_;
    VncSeat& seat_;
    qint64 mainWindow_ = 0;
};
