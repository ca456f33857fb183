#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

// A window as xdotool names it: its X id in decimal.
using WindowId = QString;

// The X display as a user meets it: the pointer, the keyboard, the windows on the screen and the
// picture they make. Points are in screen pixels. Every call ends in bounded time or throws.
class XDisplay {
public:
    explicit XDisplay(const QString& display);

    void MovePointer(QPoint to);
    void Click(QPoint at);
    // Key names as xdotool knows them: "Return", "ctrl+a", "alt+h".
    void PressKeys(const QString& keys);
    void Type(const QString& text);

    // The visible windows that xdotool's search `criteria` find, e.g. {"--classname", "^col-editor$"}.
    QStringList VisibleWindows(const QStringList& criteria);
    // The window that has the keyboard; empty when none has it alone.
    WindowId FocusedWindow();
    QRect Geometry(const WindowId& window);
    // The pictures a window offers a desktop as its icon, one for each size it has.
    QList<QImage> Icons(const WindowId& window);

    // The whole screen as it is shown now.
    QImage Grab();

private:
    QByteArray Xdotool(const QStringList& arguments);

    QProcessEnvironment environment_;
};
