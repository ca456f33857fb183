#pragma once

#include "account.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include <vector>

// A window as the compositor lists it.
struct SwayWindow {
    qint64 id = 0;          // the compositor's own, for as long as the window lives
    QString application;    // the Wayland application id, or the X class under XWayland
    QRect geometry;         // on the screen, in pixels
    bool focused = false;   // has the keyboard
};

// sway on its headless back end in `folder`, as `account`, for as long as this object lives: one
// screen of 1024 x 768 at scale 1, every window floating where it is placed, as on a usual desktop,
// with no borders of sway's own. Its clients (the editor, wayvnc, grim) find it through
// ClientVariables(); XWayland serves X programs on XDisplay().
class SwayDesktop {
public:
    // Returns once the screen is there. Throws std::runtime_error when sway does not come up.
    SwayDesktop(const QString& folder, const Account& account);
    ~SwayDesktop();
    SwayDesktop(const SwayDesktop&) = delete;
    SwayDesktop& operator=(const SwayDesktop&) = delete;

    // WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SWAYSOCK, for the programs that talk to sway.
    const QProcessEnvironment& ClientVariables() const { return clientVariables_; }
    // The DISPLAY of sway's XWayland.
    const QString& XDisplay() const { return xDisplay_; }

    // The windows that show, topmost last.
    std::vector<SwayWindow> Windows();
    // What a person's key for sway's `focus` does: the window is brought in front and given the keyboard.
    void Focus(qint64 window);
    // The whole screen as it is shown now, the pointer with it: steps keep it off what they look at.
    QImage Grab();

    // How much sway has said so far of the requests its clients made and the events it sent them:
    // a mark to pass to ToldSince.
    qsizetype ProtocolMark();
    // Whether what sway said in its protocol log since `mark` matches `pattern`.
    bool ToldSince(qsizetype mark, const QRegularExpression& pattern);
    // What sway wrote beside its protocol log, for the report of a failed test.
    QString Report();

private:
    QByteArray Swaymsg(const QStringList& arguments);
    QByteArray LogSince(qsizetype mark);

    Account account_;
    QString runtime_;
    QProcess process_;
    QProcessEnvironment clientVariables_;
    QString xDisplay_;
    QString log_;
};
