/*
 * Builds one test's world in the order of the members' declarations: an unprivileged account, a
 * sway desktop, a wayvnc seat on the desktop's client variables, then the editor with variables
 * for the chosen platform. The user is made last, once everything else runs.
 */
#include "wayland_session.h"

#include <stdexcept>
#include <string>

namespace {

// A Wayland editor gets sway's client variables. An XWayland one gets only DISPLAY here.
QProcessEnvironment PlatformVariables(const SwayDesktop& desktop, EditorPlatform platform)
{
    QProcessEnvironment variables;
    if (platform == EditorPlatform::Wayland) {
        variables = desktop.ClientVariables();
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    } else {
        variables.insert(QStringLiteral("DISPLAY"), desktop.XDisplay());
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return variables;
}

} // namespace

WaylandSession::WaylandSession(const QString& folder, EditorPlatform platform)
    : account_(Account::Unprivileged())
    , desktop_(folder, account_)
    , seat_(desktop_.ClientVariables(), folder, account_)
    , editor_(PlatformVariables(desktop_, platform), folder, account_)
{
    // If the user cannot be made, for example when the main window never shows, the exception is
    // rethrown with the editor's and sway's reports appended.
    try {
        user_.emplace(desktop_, seat_);
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string(failure.what()) + "\n" + Report().toStdString());
    }
}

QString WaylandSession::Report()
{
    return editor_.Report() + QLatin1Char('\n') + desktop_.Report();
}
