#pragma once

#include "scheme_colours.h"
#include "x_display.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <string_view>

class QProcess;

// A user of the editor's main window: finds it on the screen, clicks and types as a person would,
// and waits for what a person would wait to see before going on.
class EditorUser {
public:
    // Waits for the main window to show.
    explicit EditorUser(XDisplay& display);
    ~EditorUser();

    // "Файл", "Новое    >>", the scheme's item.
    void ApplyBuiltinScheme(std::string_view scheme);
    // A click on an element that opens the colour dialog; the colour goes into its "HTML:" field
    // and is confirmed.
    void PickColour(QPoint element, const QColor& colour);
    // "Файл", "Сохранить", the name in the prompt, "OK", then the path in the save dialog.
    void SaveAs(const QString& schemeName, const QString& path);
    // "Файл", "Открыть", the path in the open dialog.
    void Open(const QString& path);
    // As Open, for a file that brings up a message or error box; Enter closes it.
    void OpenAndCloseTheBox(const QString& path);
    // The message or error box that came up, closed with Enter.
    void CloseTheBox();
    // A click on "Файл" while the file menu is open, and the menu closes.
    void CloseFileMenu();
    // "Файл", "Выход".
    void Exit();

    // The keys pressed in the main window, which is first given the keyboard with a click on its
    // title strip: with no window manager a window gets the keyboard back only so.
    void PressKeys(const QString& keys);
    // Ctrl+S, the name typed into the prompt, Enter, then the path in the save dialog.
    void SaveWithKeys(const QString& schemeName, const QString& path);
    // Ctrl+O, then the path in the open dialog.
    void OpenWithKeys(const QString& path);
    // "Файл" and "Новое    >>": the file menu and its submenu open.
    void OpenFileMenuAndSubmenu();
    // The files dragged from a file manager's window and dropped on the main window at `windowPoint`,
    // released once the main window has answered that it takes them. The file manager keeps
    // running, its window gone, to hand the files over; the next drop or the end of the user ends it.
    void DropFiles(const QStringList& paths, QPoint windowPoint);
    // Whether the file menu and its submenu are closed, given time to close.
    testing::AssertionResult MenusClosed();

    // Whether the sample points show these colours, given time to change. A failure names every
    // wrong sample and keeps the last picture of the screen beside the test program.
    testing::AssertionResult Shows(const SchemeColours& colours);

private:
    QPoint OnScreen(QPoint windowPoint) const;
    QColor ColourAt(const QImage& screen, QPoint windowPoint) const;
    void ClickAndStepAside(QPoint windowPoint);
    void WaitForColour(QPoint windowPoint, const QColor& colour, const std::string& what);
    void OpenFileMenu();
    WindowId WaitForDialog();
    void WaitUntilClosed(const WindowId& dialog, const std::string& what);
    // Until no window shows but those of settled_. Throws naming the windows left behind by `what`.
    void WaitUntilNothingLeftBehind(const std::string& what);
    void AnswerFileDialog(const QString& path);

    XDisplay& display_;
    std::unique_ptr<QProcess> fileManager_;
    WindowId mainWindow_;
    QPoint origin_;
    // What showed when the main window first did: the main window and any window manager's own.
    QStringList settled_;
};
