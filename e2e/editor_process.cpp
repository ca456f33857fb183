#include "editor_process.h"

#include "child_process.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <QRegularExpression>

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
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // What the sanitizer build's tests tell the sanitizers: the suppressions of the system's own leaks among them.
    const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
    for (const QString& options : {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")}) {
        if (outside.contains(options))
            environment.insert(options, outside.value(options));
    }
    return environment;
}

} // namespace

EditorProcess::EditorProcess(const QString& display, const QString& folder)
{
    DieWithParent(process_);
    process_.setProcessEnvironment(CleanEnvironment(display, folder));
    process_.setWorkingDirectory(folder);
    process_.start(QStringLiteral(COL_EDITOR_PROGRAM), {});
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " COL_EDITOR_PROGRAM);
}

EditorProcess::~EditorProcess()
{
    Stop(process_);
}

QString EditorProcess::Report()
{
    const QString state = process_.state() == QProcess::NotRunning
        ? QStringLiteral("col-editor has ended, exit code %1").arg(process_.exitCode())
        : QStringLiteral("col-editor is running");
    return state + QStringLiteral("; its error output:\n") + ErrorOutput();
}

QString EditorProcess::ErrorOutput()
{
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errorOutput_;
}

long EditorProcess::ResidentKilobytes() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("col-editor is not running");
    static const QRegularExpression resident(QStringLiteral("^VmRSS:\\s+(\\d+) kB$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = resident.match(QString::fromLatin1(status.readAll()));
    if (!match.hasMatch())
        throw std::runtime_error("no VmRSS in the status of col-editor");
    return match.captured(1).toLong();
}

int EditorProcess::WaitForEnd()
{
    // Leak checking at the end of a sanitizer build takes a while.
    constexpr int kEndMilliseconds = 60'000;
    if (!process_.waitForFinished(kEndMilliseconds))
        throw std::runtime_error("col-editor did not end");
    if (process_.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("col-editor crashed");
    return process_.exitCode();
}
