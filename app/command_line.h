#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the command line asks of the program. It is read before any window can be opened, so
// that the answers to --help, --version and a wrong command line need no display.
struct CommandLine {
    enum class Action {
        Run,          // start the editor, and open `file` if one is named
        ShowHelp,     // print HelpText() to standard output
        ShowVersion,  // print VersionText() to standard output
        Refuse,       // print RefusalText(complaint) to standard error
        Render,       // draw the window with `file` opened into the picture `output`, at `scale`, and exit
    };

    Action action = Action::Run;
    std::optional<std::string> file;
    std::string complaint;
    std::string output;
    int scale = 1;
    // Qt is told here which window system or display to use (-platform, -display).
    bool windowSystemNamed = false;
    // Qt's own options, each name and each value a word of its own: Qt reads "-platform=xcb" as
    // nothing and would then start on no window system at all.
    std::vector<std::string> qtArguments;
};

// `arguments` without the program's name. Qt's own options (-platform, -session, ...) are let
// through for Qt, with their values.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

std::string HelpText();
std::string VersionText();
// One line naming what was wrong and one pointing to --help, as GNU programs answer.
std::string RefusalText(const std::string& complaint);

// The exit status of a refused command line.
inline constexpr int kUsageExitStatus = 2;

// The densities --render draws at: device pixels to a pixel of the window.
inline constexpr int kLargestRenderScale = 8;
