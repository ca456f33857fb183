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
    // Under the window manager `windowManager`, whatever the environment names.
    EditorSession(const QString& folder, const QString& windowManager);

    EditorUser& User() { return *user_; }
    // The screen itself, for what a user does not see: a window's class and icon.
    XDisplay& Display() { return display_; }
    // Whether the editor still runs, and what it wrote to its error output.
    QString Report() { return editor_->Report(); }

    // Whether the editor ended, given the user's patience.
    bool EditorEnded() { return editor_->Ended(); }
    // Whether the editor runs now.
    bool EditorRuns() { return editor_->Runs(); }
    // The editor killed, as by a crash, and started again in the same folder on the same screen.
    // Its main window may have a box beside it by the time the user finds it.
    void KillAndStartAgain();
    // Where the editor keeps its recovery files.
    QString StateFolder() const;

private:
    void MeetTheUser(bool mainWindowAlone);

    QString folder_;
    XServer server_;
    XDisplay display_;
    WindowManager windowManager_;
    std::optional<EditorProcess> editor_;
    std::optional<EditorUser> user_;
};
