/*
 * Runs a helper program to its end and reports each way it can fail as std::runtime_error with the
 * command line in the message. RunTool waits for the start and then for the finish, each for up to
 * the timeout, so a run may last nearly twice it; on timeout the process is stopped before the
 * throw. RunToolChecked also throws on a nonzero exit, adding the standard error.
 */
#include "bounded_tool.h"

#include "child_process.h"

#include <QProcess>

#include <stdexcept>

namespace {

std::string CommandLine(const QString& program, const QStringList& arguments)
{
    // Joined with plain spaces and no quoting, so the text serves only in messages.
    return (QStringList{program} + arguments).join(QLatin1Char(' ')).toStdString();
}

} // namespace

ToolResult RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   std::chrono::milliseconds timeout)
{
    QProcess process;
    DieWithParent(process);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(static_cast<int>(timeout.count())))
        throw std::runtime_error("cannot start " + CommandLine(program, arguments));
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        Stop(process);
        throw std::runtime_error(CommandLine(program, arguments) + " did not finish within "
                                 + std::to_string(timeout.count()) + " ms");
    }
    // A crash throws even though an exit code could be read.
    if (process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(CommandLine(program, arguments) + " crashed");
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray RunToolChecked(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment, std::chrono::milliseconds timeout)
{
    ToolResult result = RunTool(program, arguments, environment, timeout);
    if (result.exitCode != 0)
        throw std::runtime_error(CommandLine(program, arguments) + " failed (" + std::to_string(result.exitCode)
                                 + "): " + result.errors.toStdString());
    return result.output;
}
