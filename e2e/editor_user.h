#pragma once

#include "scheme_colours.h"
#include "x_display.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

class QProcess;

// A user of the editor's main window: finds it on the screen, clicks and types as a person would,
// and waits for what a person would wait to see before going on.
class EditorUser {
public:
    // What the user meets at start: the main window alone, or with a box over it: about the file
    // the program was started with, closed at once with Enter, or left open for the test to answer.
    enum class AtStart { MainWindowAlone, BoxOverMainWindow, BoxLeftOpen };

    // Waits for the main window to show; a box over it is waited for too.
    explicit EditorUser(XDisplay& display, AtStart atStart = AtStart::MainWindowAlone);
    ~EditorUser();

    // "Файл", "Новое    >>", the scheme's item.
    void ApplyBuiltinScheme(std::string_view scheme);
    // A click on an element that opens the colour dialog; the colour goes into its "HTML:" field
    // and is confirmed.
    void PickColour(QPoint element, const QColor& colour);
    // The colour dialog that came up: the colour into its "HTML:" field, and confirmed.
    void AnswerColourDialog(const QColor& colour);
    // "Файл", "Сохранить", the name in the prompt, "OK", then the path in the save dialog.
    void SaveAs(const QString& schemeName, const QString& path);
    // "Файл", "Открыть", the path in the open dialog.
    void Open(const QString& path);
    // As Open, for a file that brings up a message or error box; Enter closes it. Gives the box's size.
    QSize OpenAndCloseTheBox(const QString& path);
    // The message or error box that came up, closed with Enter. Gives its size.
    QSize CloseTheBox();
    // The size of the box that came up over the main window at start; empty when none did.
    QSize BoxAtStart() const { return boxAtStart_; }
    // A click on "Файл" while the file menu is open, and the menu closes.
    void CloseFileMenu();

    // The ways a person closes the main window.
    enum class Closing { CloseButton, ExitItem, AltF4, CtrlQ };
    void Close(Closing way);
    // The box that came up, once it has the keyboard; where it lies on the screen, with any frame.
    QRect WaitForTheBox();
    // Keys pressed in the box that has the keyboard, which then closes.
    void AnswerTheBox(const QString& keys);
    // "Файл", "Сохранить", the name in the prompt, "OK", then the path in the save dialog; what
    // comes up after is the test's to meet.
    void StartSaveAs(const QString& schemeName, const QString& path);
    // Enter in the file dialog that came up, which then closes: it takes the name its field holds.
    void AcceptTheFileDialog();
    // Into the name prompt that is open: the name, Enter, then the path in the save dialog.
    void SaveInThePrompt(const QString& schemeName, const QString& path);

    // The keys pressed in the main window, which is first given the keyboard with a click on its
    // title strip: with no window manager a window gets the keyboard back only so.
    void PressKeys(const QString& keys);
    // Ctrl+S, the name typed into the prompt, Enter, then the path in the save dialog.
    void SaveWithKeys(const QString& schemeName, const QString& path);
    // Ctrl+S, `slip` typed over the name the prompt holds and taken back with Ctrl+Z, redone with
    // Ctrl+Y and with Ctrl+Shift+Z and taken back each time, Enter, then the path in the save dialog.
    void SaveWithKeysTakingBackASlip(const QString& slip, const QString& path);
    // Ctrl+O, then the path in the open dialog.
    void OpenWithKeys(const QString& path);
    // The same, with the keyboard where the editor left it: no click hands it the keyboard first.
    void OpenWithKeysAlone(const QString& path);
    // "Файл" and "Новое    >>": the file menu and its submenu open.
    void OpenFileMenuAndSubmenu();
    // The files dragged from a file manager's window and dropped on the main window at `windowPoint`,
    // released once the main window has answered that it takes them. The file manager keeps
    // running, its window gone, to hand the files over; the next drop or the end of the user ends it.
    void DropFiles(const QStringList& paths, QPoint windowPoint);
    // The pointer onto a point of the main window, left there.
    void PointAt(QPoint windowPoint);
    // The pointer straight off every window, to where it rests between steps.
    void StepAside();
    // The main window dragged by its title strip; the points of the window move with it.
    void DragWindow(QPoint offset);
    // The hint that comes up with the pointer resting on the window point; gives where it shows.
    QRect HintAt(QPoint windowPoint);
    // "О программе": the about window shows; gives where it is.
    QRect ShowAboutWindow();
    // Keys pressed in the about window at `about`, which is first given the keyboard with a click
    // on its bare part.
    void PressKeysInTheAboutWindow(const QRect& about, const QString& keys);
    // Whether the about window is shown, given time to go.
    testing::AssertionResult AboutWindowGone();
    // Whether the main window shows `colour` at the point, given time to change.
    testing::AssertionResult ShowsAt(QPoint windowPoint, const QColor& colour);

    // Whether the file menu and its submenu are closed, given time to close.
    testing::AssertionResult MenusClosed();

    // Whether the sample points show these colours, given time to change. A failure names every
    // wrong sample and keeps the last picture of the screen beside the test program.
    testing::AssertionResult Shows(const SchemeColours& colours);
    // As Shows, for the sample points outside `covered`, a part of the screen a box lies over.
    testing::AssertionResult ShowsAround(const SchemeColours& colours, const QRect& covered);

    // Where a point of the main window is on the screen.
    QPoint OnScreen(QPoint windowPoint) const;

    // Until no window shows but those of settled_. Throws naming the windows left behind by `what`.
    void WaitUntilNothingLeftBehind(const std::string& what);

private:
    QColor ColourAt(const QImage& screen, QPoint windowPoint) const;
    void ClickAndStepAside(QPoint windowPoint);
    void WaitForColour(QPoint windowPoint, const QColor& colour, const std::string& what);
    void OpenFileMenu();
    void OpenNamePromptWithKeys();
    void SaveWithEnter(const QString& path);
    WindowId WaitForDialog();
    MappedWindow WaitForNewWindow(const std::string& what, std::optional<QSize> size = std::nullopt);
    void WaitUntilClosed(const WindowId& dialog, const std::string& what);
    void AnswerFileDialog(const QString& path);

    XDisplay& display_;
    std::unique_ptr<QProcess> fileManager_;
    WindowId mainWindow_;
    QPoint origin_;
    QSize boxAtStart_;
    // What showed when the main window first did: the main window and any window manager's own.
    QStringList settled_;
};
