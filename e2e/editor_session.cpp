#include "editor_session.h"

#include <stdexcept>
#include <string>

EditorSession::EditorSession(const QString& folder, const QStringList& arguments, EditorUser::AtStart atStart)
    : display_(server_.Display())
    , windowManager_(display_)
    , editor_(server_.Display(), folder, arguments)
{
    try {
        user_.emplace(display_, atStart);
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string(failure.what()) + "\n" + editor_.Report().toStdString());
    }
}
