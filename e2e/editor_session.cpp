#include "editor_session.h"

#include <stdexcept>
#include <string>

EditorSession::EditorSession(const QString& folder)
    : display_(server_.Display())
    , windowManager_(display_)
    , editor_(server_.Display(), folder)
{
    try {
        user_.emplace(display_);
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string(failure.what()) + "\n" + editor_.Report().toStdString());
    }
}
