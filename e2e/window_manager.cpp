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
