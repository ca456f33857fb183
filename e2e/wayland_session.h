#pragma once

#include "account.h"
#include "editor_process.h"
#include "sway_desktop.h"
#include "vnc_seat.h"
#include "wayland_user.h"

#include <QString>

#include <optional>

// Which window system the editor takes under the compositor.
enum class EditorPlatform {
    Wayland,   // a Wayland client of its own
    XWayland,  // an X program on the compositor's XWayland (QT_QPA_PLATFORM=xcb)
};

// The editor started afresh in `folder` on a sway desktop of its own, and the user who drives it
// through the seat's pointer and keyboard.
class WaylandSession {
public:
    // Throws std::runtime_error with the editor's error output when its main window does not show.
    WaylandSession(const QString& folder, EditorPlatform platform);

    WaylandUser& User() { return *user_; }
    // Whether the editor still runs, what it wrote to its error output, and what sway said.
    QString Report();
    // The editor's exit code once it has ended by itself; nothing when it still runs after the
    // user's patience.
    std::optional<int> WaitForEnd() { return editor_.WaitForEnd(); }

private:
    Account account_;
    SwayDesktop desktop_;
    VncSeat seat_;
    EditorProcess editor_;
    std::optional<WaylandUser> user_;
};
