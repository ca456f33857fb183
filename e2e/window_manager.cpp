#include "window_manager.h"

#include "child_process.h"
#include "wait_until.h"

#include <QProcessEnvironment>

#include <stdexcept>

QString WindowManager::NamedInEnvironment()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("E2E_WINDOW_MANAGER"));
}

WindowManager::WindowManager(XDisplay& display)
    : WindowManager(display, NamedInEnvironment())
{
}

WindowManager::WindowManager(XDisplay& display, const QString& program)
{
    if (program.isEmpty())
        return;
    // The first key the test's keyboard presses makes it the X server's keyboard, and every client is
    // told of a new keyboard map; openbox then takes its key bindings back and sets them again, and
    // an Alt+F4 pressed meanwhile went to the window instead. A person's keyboard is the server's
    // from the start: so is the test's, with a Shift pressed before the window manager comes.
    display.PressKeys(QStringLiteral("shift"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    DieWithParent(process_);
    environment.insert(QStringLiteral("DISPLAY"), display.Name());
    process_.setProcessEnvironment(environment);
    process_.start(program, {});
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start the window manager " + program.toStdString());
    WaitUntil("the window manager to take the screen", [&] { return display.HasWindowManager(); });
}

WindowManager::~WindowManager()
{
    Stop(process_);
}
