/*
 * Runs a Python script on the given session bus and reads its one-word answer about the titled
 * window's default button.
 */
#include "dialog_default_button.h"

#include "bounded_tool.h"
#include "wait_until.h"

#include <QProcessEnvironment>

bool DefaultButtonEnabled(const QString& sessionBusAddress, const QString& title)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBusAddress);
    const QByteArray answer = RunToolChecked(QStringLiteral(SYSTEM_PYTHON3_PROGRAM),
                                             {QStringLiteral(DIALOG_DEFAULT_BUTTON_SCRIPT), title}, environment, kPatience);
    // Trimming drops the script's trailing newline; any other word counts as false.
    return answer.trimmed() == "enabled";
}
