#include "editor_process.h"

#include "child_process.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <stdexcept>

namespace {

QString MadeFolder(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make " + path.toStdString());
    return path;
}

// Only what an X program needs, in one fixed locale with UTF-8 file names.
QProcessEnvironment CleanEnvironment(const QString& display, const QString& folder)
{
    const QString runtime = MadeFolder(folder, QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), MadeFolder(folder, QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), MadeFolder(folder, QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), MadeFolder(folder, QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), MadeFolder(folder, QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), MadeFolder(folder, QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

} // namespace

EditorProcess::EditorProcess(const QString& display, const QString& folder, const QStringList& arguments)
{
    DieWithParent(process_);
    process_.setProcessEnvironment(CleanEnvironment(display, folder));
    process_.setWorkingDirectory(folder);
    process_.start(QStringLiteral(COL_EDITOR_PROGRAM), arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " COL_EDITOR_PROGRAM);
}

EditorProcess::~EditorProcess()
{
    Stop(process_);
}

bool EditorProcess::Ended()
{
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(static_cast<int>(kPatience.count()));
}

bool EditorProcess::Runs()
{
    return process_.state() != QProcess::NotRunning && !process_.waitForFinished(0);
}

void EditorProcess::Kill()
{
    process_.kill();
    process_.waitForFinished();
}

QString EditorProcess::Report()
{
    const QString state = process_.state() == QProcess::NotRunning
        ? QStringLiteral("col-editor has ended, exit code %1").arg(process_.exitCode())
        : QStringLiteral("col-editor is running");
    return state + QStringLiteral("; its error output:\n") + QString::fromLocal8Bit(process_.readAllStandardError());
}
