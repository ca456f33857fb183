#pragma once

#include "editor_process.h"
#include "editor_user.h"
#include "window_manager.h"
#include "x_display.h"
#include "x_server.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// The editor started afresh in `folder` on an X server of its own, under the window manager the
// environment names if any, with `arguments` on its command line (started by `starter`, as
// EditorProcess tells), and the user who drives it.
class EditorSession {
public:
    // Throws std::runtime_error with the editor's error output when its main window does not show,
    // or what the user meets at start differs from `atStart`. Under the window manager
    // `windowManager`, or none when it is empty; `extra` adds to the editor's environment.
    explicit EditorSession(const QString& folder, const QStringList& arguments = {},
                           EditorUser::AtStart atStart = EditorUser::AtStart::MainWindowAlone,
                           const QString& windowManager = WindowManager::NamedInEnvironment(),
                           const QStringList& starter = {}, const QProcessEnvironment& extra = {});

    EditorUser& User() { return *user_; }
    // The screen itself, for what a user does not see: a window's class and icon.
    XDisplay& Display() { return display_; }
    // Whether the editor still runs, and what it wrote to its error output.
    QString Report() { return editor_.Report(); }
    // The running program itself, for what a user does not see: its memory, its end.
    EditorProcess& Editor() { return editor_; }

    // Whether the editor ended, given the user's patience.
    bool EditorEnded() { return editor_.Ended(); }
    // Whether the editor runs now.
    bool EditorRuns() { return editor_.Runs(); }
    // The editor ended at once, as by a crash: SIGKILL.
    void KillEditor() { editor_.Kill(); }
    // Where the editor keeps its recovery files.
    QString StateFolder() const;

private:
    QString folder_;
    XServer server_;
    XDisplay display_;
    WindowManager windowManager_;
    EditorProcess editor_;
    std::optional<EditorUser> user_;
};
