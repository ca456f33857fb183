#include "accessibility_bus.h"

#include "child_process.h"

#include <stdexcept>

AccessibilityBus::AccessibilityBus()
{
    DieWithParent(accessibilityBus_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(Environment());
    // The launcher keeps its socket in the runtime folder, else at one path in the home folder that
    // the buses of tests running side by side would share, and take from each other.
    if (!runtime_.isValid())
        throw std::runtime_error("cannot make a runtime folder for the AT-SPI bus");
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    accessibilityBus_.setProcessEnvironment(environment);
    accessibilityBus_.start(QStringLiteral(ATSPI_BUS_LAUNCHER_PROGRAM), {QStringLiteral("--launch-immediately")});
    if (!accessibilityBus_.waitForStarted())
        throw std::runtime_error("cannot start " ATSPI_BUS_LAUNCHER_PROGRAM);
}

AccessibilityBus::~AccessibilityBus()
{
    Stop(accessibilityBus_);
}

QProcessEnvironment AccessibilityBus::Environment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus_.Address());
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return environment;
}
