#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A desktop session's bus of its own, as long as this object lives. The programs it starts on
// demand run in the test's environment, with what the programs on the bus add to it
// (dbus-update-activation-environment).
class SessionBus {
public:
    // Any program the system offers to a session bus.
    SessionBus();
    // Only the programs of these names, as the system offers them ("org.freedesktop.portal.Desktop").
    explicit SessionBus(const QStringList& services);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Where programs find it: the value of DBUS_SESSION_BUS_ADDRESS.
    const QString& Address() const { return address_; }

private:
    void Start(const QString& configuration);

    QTemporaryDir settings_;
    QProcess daemon_;
    QString address_;
};
