/*
 * Brings up an X server, a window manager and the editor in the order of their members, then the
 * user who drives the editor.
 */
#include "editor_session.h"

#include <QDir>

#include <stdexcept>
#include <string>

EditorSession::EditorSession(const QString& folder, const QStringList& arguments, EditorUser::AtStart atStart,
                             const QString& windowManager, const QStringList& starter, const QProcessEnvironment& extra)
    : folder_(folder)
    , display_(server_.Display())
    , windowManager_(display_, windowManager)
    , editor_(server_.Display(), folder, arguments, starter, extra)
{
    try {
        // A failing user start gets the editor's report appended, so the error tells why.
        user_.emplace(display_, atStart);
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string(failure.what()) + "\n" + editor_.Report().toStdString());
    }
}

QString EditorSession::StateFolder() const
{
    return QDir(folder_).filePath(QStringLiteral("state/col-editor"));
}
