#include "held_messages.h"

#include <QString>

#include <cstdio>

namespace {

// A message handler is a plain function: the one set of messages held at a time lives here.
QString& Held()
{
    static QString held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    Held() += message + u'\n';
    // The toolkit ends the program after a fatal message: what led to it is told first.
    if (type == QtFatalMsg)
        std::fputs(Held().toLocal8Bit().constData(), stderr);
}

} // namespace

HeldMessages::HeldMessages()
    : previous_(qInstallMessageHandler(Hold))
{
}

HeldMessages::~HeldMessages()
{
    qInstallMessageHandler(previous_);
    Held().clear();
}

void HeldMessages::PrintHeld() const
{
    std::fputs(Held().toLocal8Bit().constData(), stderr);
}
