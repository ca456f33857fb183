/*
 * Runs a private dbus-daemon as a child process for as long as the object lives, and keeps the
 * address the daemon prints. The default constructor starts the daemon with the system's session
 * settings. The list constructor first writes its own settings into a temporary folder, whose
 * services subfolder holds copies of only the named service files. Both constructors end in Start,
 * which waits for the address line, and the destructor hands the process to Stop.
 */
#include "session_bus.h"

#include "child_process.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

SessionBus::SessionBus()
{
    Start(QStringLiteral("--session"));
}

// A session bus as the system's, but for the programs it may start.
SessionBus::SessionBus(const QStringList& services)
{
    const QDir folder(settings_.path());
    // The services folder must be new, so the copies below land in an empty folder.
    if (!settings_.isValid() || !folder.mkdir(QStringLiteral("services")))
        throw std::runtime_error("cannot make a folder for the session bus's settings");
    for (const QString& service : services) {
        const QString file = service + QStringLiteral(".service");
        // QFile::copy never overwrites, so a name listed twice also fails here on its second copy.
        if (!QFile::copy(QDir(QStringLiteral(DBUS_SESSION_SERVICES_DIR)).filePath(file), folder.filePath(QStringLiteral("services/") + file)))
            throw std::runtime_error("the system offers no " + service.toStdString() + " to a session bus");
    }
    const QString configuration = folder.filePath(QStringLiteral("session.conf"));
    QFile settings(configuration);
    // The only service folder is the copied one, and the policy lets any client own, send to and
    // eavesdrop on any name.
    const QByteArray text = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>)" + folder.filePath(QStringLiteral("services")).toUtf8() + R"(</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
    // A short write counts as a failure, and close flushes the file before the daemon reads it.
    if (!settings.open(QIODevice::WriteOnly) || settings.write(text) != text.size())
        throw std::runtime_error("cannot write the session bus's settings");
    settings.close();
    Start(QStringLiteral("--config-file=") + configuration);
}

void SessionBus::Start(const QString& configuration)
{
    DieWithParent(daemon_);
    // --nofork keeps the daemon itself as the child that Stop ends, and --print-address=1 writes
    // the address to standard output, which this process reads.
    daemon_.start(QStringLiteral(DBUS_DAEMON_PROGRAM), {configuration, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted())
        throw std::runtime_error("cannot start " DBUS_DAEMON_PROGRAM);
    // The daemon prints its address once it listens.
    while (!daemon_.canReadLine()) {
        // Each wait allows ten seconds for more output, and the loop keeps going until a whole
        // line has arrived.
        if (!daemon_.waitForReadyRead(10000))
            throw std::runtime_error("the session bus told no address");
    }
    // trimmed drops the line's newline, which would otherwise end up in DBUS_SESSION_BUS_ADDRESS.
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

SessionBus::~SessionBus()
{
    Stop(daemon_);
}
