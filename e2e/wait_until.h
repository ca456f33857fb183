#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <stdexcept>
#include <string>

// How long the user waits for anything the program does in answer to a click or a key: generous,
// since the test may share a busy machine, yet short enough that a hang fails the test in time.
inline constexpr std::chrono::milliseconds kPatience{20'000};

// Raised when the program did not do in time what the user waits for.
class WaitTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Asks `done` again and again, with a short pause between, until it answers yes. Throws
// WaitTimeout naming `what` when the user's patience runs out first.
template <class Done>
void WaitUntil(const std::string& what, Done done)
{
    constexpr unsigned long kPauseMilliseconds = 40;
    const QDeadlineTimer deadline(kPatience);
    while (!done()) {
        if (deadline.hasExpired())
            throw WaitTimeout("gave up after " + std::to_string(kPatience.count()) + " ms waiting for " + what);
        QThread::msleep(kPauseMilliseconds);
    }
}
