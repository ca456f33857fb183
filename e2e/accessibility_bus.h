#pragma once

#include "session_bus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A desktop session's buses of its own, as long as this object lives: a session bus and, on it,
// the AT-SPI bus through which screen readers meet programs. Programs started with Environment()
// use them, and the editor keeps its accessibility bridge on with no reader running.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    QProcessEnvironment Environment() const;

private:
    QTemporaryDir runtime_;
    SessionBus sessionBus_;
    QProcess accessibilityBus_;
};
