#include "editor_session.h"

#include <QDir>

#include <stdexcept>
#include <string>

EditorSession::EditorSession(const QString& folder)
    : EditorSession(folder, WindowManager::NamedInEnvironment())
{
}

EditorSession::EditorSession(const QString& folder, const QString& windowManager)
    : folder_(folder)
    , display_(server_.Display())
    , windowManager_(display_, windowManager)
{
    editor_.emplace(server_.Display(), folder_);
    MeetTheUser(true);
}

void EditorSession::MeetTheUser(bool mainWindowAlone)
{
    try {
        user_.emplace(display_, mainWindowAlone);
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string(failure.what()) + "\n" + editor_->Report().toStdString());
    }
}

void EditorSession::KillAndStartAgain()
{
    user_.reset();
    editor_->Kill();
    editor_.reset();
    editor_.emplace(server_.Display(), folder_);
    MeetTheUser(false);
}

QString EditorSession::StateFolder() const
{
    return QDir(folder_).filePath(QStringLiteral("state/col-editor"));
}
