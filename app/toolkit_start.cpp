/*
 * Installs, for an object's lifetime, a handler that passes ordinary messages to the one it
 * replaced and turns a fatal message into a line and an immediate exit.
 */
#include "toolkit_start.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// A message handler is a plain function: what it needs lives here.
QtMessageHandler toldBefore = nullptr;
int fatalStatus = EXIT_FAILURE;

void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        toldBefore(type, context, message);
        return;
    }
    std::fprintf(stderr, "col-editor: %s\n", message.toLocal8Bit().constData());
    // _Exit runs no destructors or atexit handlers and raises no abort, so no core is dumped.
    std::_Exit(fatalStatus);
}

} // namespace

FatalMessageEndsProgram::FatalMessageEndsProgram(int status)
{
    fatalStatus = status;
    previous_ = qInstallMessageHandler(EndOnFatal);
    toldBefore = previous_;
}

FatalMessageEndsProgram::~FatalMessageEndsProgram()
{
    qInstallMessageHandler(previous_);
}
