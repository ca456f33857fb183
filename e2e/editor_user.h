#pragma once

#include "scheme_colours.h"
#include "x_display.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <string_view>

// A user of the editor's main window: finds it on the screen, clicks and types as a person would,
// and waits for what a person would wait to see before going on.
class EditorUser {
public:
    // Waits for the main window to show.
    explicit EditorUser(XDisplay& display);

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
    // A click on "Файл" while the file menu is open, and the menu closes.
    void CloseFileMenu();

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
    WindowId mainWindow_;
    QPoint origin_;
    // What showed when the main window first did: the main window and any window manager's own.
    QStringList settled_;
};
