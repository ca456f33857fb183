#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

struct xcb_connection_t;

// A window as xdotool names it: its X id in decimal.
using WindowId = QString;

// A window that shows on the screen, as a child of the root window.
struct MappedWindow {
    WindowId id;
    QRect geometry;
};

// The X display as a user meets it: the pointer, the keyboard, the windows on the screen and the
// picture they make. Points are in screen pixels. Every call ends in bounded time or throws.
class XDisplay {
public:
    // Throws std::runtime_error when the display takes no connection.
    explicit XDisplay(const QString& display);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":<number>", as DISPLAY names it.
    const QString& Name() const { return name_; }

    void MovePointer(QPoint to);
    void Click(QPoint at);
    // The left button pressed there, and released where the pointer is then: a drag between.
    void PressButton(QPoint at);
    void ReleaseButton();
    // Key names as xdotool knows them, pressed one after another: "Return", "ctrl+a", "Tab space".
    void PressKeys(const QString& keys);
    void Type(const QString& text);

    // The visible windows that xdotool's search `criteria` find, e.g. {"--classname", "^col-editor$"}.
    QStringList VisibleWindows(const QStringList& criteria);
    // The window that has the keyboard; empty when none has it alone.
    WindowId FocusedWindow();
    QRect Geometry(const WindowId& window);
    // The title a window shows.
    QString Title(const WindowId& window);
    // The window that `window` belongs to, over which a window manager keeps it; empty when none.
    WindowId TransientFor(const WindowId& window);
    // The pictures a window offers a desktop as its icon, one for each size it has.
    QList<QImage> Icons(const WindowId& window);
    // Every mapped child of the root window: the top-level windows and window manager frames, and
    // also the popups (menus, completer lists), which carry no name, class or process id.
    std::vector<MappedWindow> MappedTopLevelWindows();
    // Whether a window manager has announced itself on the screen.
    bool HasWindowManager();
    // Whether another client holds the keyboard, as a window manager does while it moves a window.
    bool KeyboardGrabbed();

    // The whole screen as it is shown now.
    QImage Grab();
    // What the clipboard offers as `type` ("image/png"), read as another program reads it; empty
    // while it offers nothing of the kind.
    QByteArray Clipboard(const QString& type);

private:
    QByteArray Xdotool(const QStringList& arguments);

    QString name_;
    QProcessEnvironment environment_;
    xcb_connection_t* connection_;
};
