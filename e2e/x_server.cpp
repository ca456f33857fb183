#include "x_server.h"

#include "child_process.h"
#include "wait_until.h"

#include <stdexcept>

XServer::XServer(QSize screen)
{
    DieWithParent(process_);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // The server picks a free display number itself and writes it to standard output once it takes clients.
    // Without -noreset it resets whenever its last client leaves, and refuses whoever connects meanwhile:
    // the test's short-lived tools (window queries, keys, the clipboard) would now and then shut the editor out.
    process_.start(QStringLiteral(XVFB_PROGRAM),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                    QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " XVFB_PROGRAM);
    QByteArray number;
    WaitUntil("the X server to announce its display", [&] {
        process_.waitForReadyRead(100);
        number += process_.readAllStandardOutput();
        if (process_.state() == QProcess::NotRunning)
            throw std::runtime_error("the X server ended at start: " + process_.readAllStandardError().toStdString());
        return number.endsWith('\n');
    });
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

XServer::~XServer()
{
    Stop(process_);
}
