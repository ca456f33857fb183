/*
 * Runs a command and shows any std::exception it throws in an error box, its message ending in a
 * full stop as WithFullStop gives one.
 */
#include "command_guard.h"

#include "command_error.h"
#include "dialogs.h"

#include <exception>

QString ErrorBoxText(const QString& message)
{
    return QString::fromStdString(WithFullStop(message.toStdString()));
}

void RunCommand(Dialogs& dialogs, QWidget* parent, const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {  // CommandError and the library's own errors alike
        // what() is read as UTF-8; a throw not derived from std::exception is not caught here.
        dialogs.Error(parent, ErrorBoxText(QString::fromUtf8(error.what())));
    }
}
