#pragma once

#include "x_display.h"

#include <QProcess>
#include <QString>

// The window manager named in the environment variable E2E_WINDOW_MANAGER (e.g. "openbox"),
// running on the display for as long as this object lives; none when the variable is unset.
class WindowManager {
public:
    // Returns once the window manager has taken the screen. Throws std::runtime_error when it
    // cannot start.
    explicit WindowManager(XDisplay& display);
    // The window manager `program` (none when empty), whatever the environment names.
    WindowManager(XDisplay& display, const QString& program);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // What E2E_WINDOW_MANAGER names; empty when unset.
    static QString NamedInEnvironment();

private:
    QProcess process_;
};
