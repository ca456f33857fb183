#include "window_manager.h"

#include "child_process.h"
#include "wait_until.h"

#include <QProcessEnvironment>

#include <stdexcept>

WindowManager::WindowManager(XDisplay& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString program = environment.value(QStringLiteral("E2E_WINDOW_MANAGER"));
    if (program.isEmpty())
        return;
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
