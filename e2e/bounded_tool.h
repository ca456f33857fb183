#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

// What a helper program that ran to its end left behind.
struct ToolResult {
    int exitCode = 0;
    QByteArray output;
    QByteArray errors;
};

// Runs a helper program (xdotool, xclip) to its end. Throws std::runtime_error when it cannot
// start or is still running after `timeout`; it is killed then.
ToolResult RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   std::chrono::milliseconds timeout);

// As RunTool, and throws as well when the program reports a failure; gives its standard output.
QByteArray RunToolChecked(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment, std::chrono::milliseconds timeout);
