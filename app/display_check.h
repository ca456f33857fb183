#pragma once

#include "command_line.h"

#include <functional>
#include <string>
#include <string_view>

// Reads one environment variable; empty when it is not set.
using EnvironmentReader = std::function<std::string_view(const char* name)>;

// Whether the editor, started so, has no display to show its window on: neither the command line
// nor QT_QPA_PLATFORM names a window system, and neither DISPLAY nor WAYLAND_DISPLAY is set. Qt
// itself would abort there with advice to reinstall it. A window system named is left to Qt.
bool LacksDisplay(const CommandLine& commandLine, const EnvironmentReader& variable);

// The line told on standard error then.
std::string NoDisplayText();

// The exit status of a program that had no display to start on.
inline constexpr int kNoDisplayExitStatus = 1;
