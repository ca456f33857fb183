#pragma once

#include "editor_process.h"
#include "editor_user.h"
#include "window_manager.h"
#include "x_display.h"
#include "x_server.h"

#include <QString>

#include <optional>

// The editor started afresh in `folder` on an X server of its own, under the window manager the
// environment names if any, and the user who drives it.
class EditorSession {
public:
    // Throws std::runtime_error with the editor's error output when its main window does not show.
    explicit EditorSession(const QString& folder);

    EditorUser& User() { return *user_; }
    // The screen itself, for what a user does not see: a window's class and icon.
    XDisplay& Display() { return display_; }
    // Whether the editor still runs, and what it wrote to its error output.
    QString Report() { return editor_.Report(); }
    // The running program itself, for what a user does not see: its memory, its end.
    EditorProcess& Editor() { return editor_; }

private:
    XServer server_;
    XDisplay display_;
    WindowManager windowManager_;
    EditorProcess editor_;
    std::optional<EditorUser> user_;
};
