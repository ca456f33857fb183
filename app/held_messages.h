#pragma once

#include <QtMessageHandler>

// Holds the messages of the toolkit (its warnings about the session, the fonts, ...) from its
// making to its end, in place of printing them, so that a command that succeeds prints nothing.
// PrintHeld() gives them to standard error, where they explain a failure.
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    void PrintHeld() const;

private:
    QtMessageHandler previous_;
};
