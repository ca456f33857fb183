/*
 * Decides from the parsed command line and three environment variables whether no window system is
 * named at all, and gives the one-line complaint printed on standard error in that case.
 */
#include "display_check.h"

#include <algorithm>
#include <array>

bool LacksDisplay(const CommandLine& commandLine, const EnvironmentReader& variable)
{
    if (commandLine.windowSystemNamed)
        return false;
    constexpr std::array kNamingVariables{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    return std::ranges::all_of(kNamingVariables, [&](const char* name) { return variable(name).empty(); });
}

std::string NoDisplayText()
{
    return "col-editor: нет дисплея, на котором можно показать окно (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)\n";
}
