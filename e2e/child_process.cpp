/*
 * Ties helper processes to the test program's life and ends them in two steps: SIGTERM first, then
 * a kill.
 */
#include "child_process.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kGraceMilliseconds = 3000;

} // namespace

void DieWithParent(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // SIGTERM gets 3 s; a kill follows with another 3 s wait.
    if (!process.waitForFinished(kGraceMilliseconds)) {
        process.kill();
        process.waitForFinished(kGraceMilliseconds);
    }
}
