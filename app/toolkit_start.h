#pragma once

#include <QtMessageHandler>

// While it lives, a fatal message of the toolkit ends the program with `status` once the message is
// told, in place of the toolkit's abort and its core dump. Qt sends one when the window system it is
// told of cannot be reached: an unknown -platform, a -display that takes no connection.
class FatalMessageEndsProgram {
public:
    explicit FatalMessageEndsProgram(int status);
    ~FatalMessageEndsProgram();
    FatalMessageEndsProgram(const FatalMessageEndsProgram&) = delete;
    FatalMessageEndsProgram& operator=(const FatalMessageEndsProgram&) = delete;

private:
    QtMessageHandler previous_;
};
