/*
 * Starts col-editor as a child process in an environment built under the test's folder, and
 * answers questions about it afterwards. The display constructor builds an X platform environment
 * and hands over to the account constructor, which makes the folders, sets the environment and
 * waits for the start. Error output is gathered into errorOutput_ each time ErrorOutput or Report
 * reads it, so later calls still see everything written so far.
 */
#include "editor_process.h"

#include "child_process.h"
#include "sanitizer_options.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <QRegularExpression>

#include <stdexcept>

namespace {

// Makes folder/name with any missing parents, hands it to the account and gives its path; throws
// when it cannot be made.
QString MadeFolder(const QString& folder, const QString& name, const Account& account)
{
    const QString path = QDir(folder).filePath(name);
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make " + path.toStdString());
    account.Own(path);
    return path;
}

// Names only the X display and Qt's xcb platform.
QProcessEnvironment OnXDisplay(const QString& display)
{
    QProcessEnvironment platform;
    platform.insert(QStringLiteral("DISPLAY"), display);
    platform.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return platform;
}

// Only what a program of the window system needs, in one fixed locale with UTF-8 file names.
QProcessEnvironment CleanEnvironment(const QProcessEnvironment& platform, const QString& folder, const Account& account)
{
    const QString runtime = MadeFolder(folder, QStringLiteral("runtime"), account);
    // Owner-only permissions, as an XDG runtime folder must have.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Starts empty, so nothing of the test's environment reaches the editor but PATH.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), MadeFolder(folder, QStringLiteral("home"), account));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), MadeFolder(folder, QStringLiteral("config"), account));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), MadeFolder(folder, QStringLiteral("data"), account));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), MadeFolder(folder, QStringLiteral("cache"), account));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), MadeFolder(folder, QStringLiteral("state"), account));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The platform's variables come after the defaults, so a variable set in both takes the
    // platform's value.
    environment.insert(platform);
    environment.insert(SanitizerOptions(runtime, account));
    return environment;
}

} // namespace

EditorProcess::EditorProcess(const QString& display, const QString& folder, const QStringList& arguments,
                             const QStringList& starter, const QProcessEnvironment& extra)
    : EditorProcess(
          [&] {
              // extra comes after the display variables, so a variable in both takes extra's
              // value.
              QProcessEnvironment platform = OnXDisplay(display);
              platform.insert(extra);
              return platform;
          }(),
          folder, Account::Current(), arguments, starter)
{
}

EditorProcess::EditorProcess(const QProcessEnvironment& platform, const QString& folder, const Account& account,
                             const QStringList& arguments, const QStringList& starter)
{
    DieWithParent(process_);
    process_.setProcessEnvironment(CleanEnvironment(platform, folder, account));
    process_.setWorkingDirectory(folder);
    // With a starter such as sh -c LINE, the editor's path follows the starter's words; without
    // one, the editor's path is itself the program.
    const QStringList words = starter + QStringList{QStringLiteral(COL_EDITOR_PROGRAM)} + arguments;
    const Command editor = account.Run(words.constFirst(), words.mid(1));
    process_.start(editor.program, editor.arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " COL_EDITOR_PROGRAM);
}

EditorProcess::~EditorProcess()
{
    Stop(process_);
}

bool EditorProcess::Ended()
{
    // True at once when not running; otherwise waits for the end up to kPatience.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(static_cast<int>(kPatience.count()));
}

bool EditorProcess::Runs()
{
    // waitForFinished(0) lets QProcess notice an end that has already happened without waiting.
    return process_.state() != QProcess::NotRunning && !process_.waitForFinished(0);
}

void EditorProcess::Kill()
{
    process_.kill();
    // Waits, so the state reads NotRunning afterwards.
    process_.waitForFinished();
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
    // Reading takes the bytes out of QProcess, so they are kept here and each call adds to them.
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errorOutput_;
}

long EditorProcess::ResidentKilobytes() const
{
    // The kernel's status file of the process; with no process running the open fails.
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("col-editor is not running");
    static const QRegularExpression resident(QStringLiteral("^VmRSS:\\s+(\\d+) kB$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = resident.match(QString::fromLatin1(status.readAll()));
    if (!match.hasMatch())
        throw std::runtime_error("no VmRSS in the status of col-editor");
    return match.captured(1).toLong();
}

std::optional<int> EditorProcess::WaitForEnd()
{
    // A crash or kill counts as no exit code, as does still running after kPatience.
    if (!process_.waitForFinished(static_cast<int>(kPatience.count())) || process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}
