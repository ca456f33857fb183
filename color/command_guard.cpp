#include "command_guard.h"

#include "dialogs.h"

#include <exception>

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void RunCommand(Dialogs& dialogs, QWidget* parent, const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {  // CommandError and the library's own errors alike
        dialogs.Error(parent, ErrorBoxText(QString::fromUtf8(error.what())));
    }
}
