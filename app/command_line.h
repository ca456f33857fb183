#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the command line asks of the program. It is read before any window can be opened, so
// that the answers to --help, --version and a wrong command line need no display.
struct CommandLine {
    enum class Action {
        Run,          // start the editor, and open `file` if one is named
        ShowHelp,     // print HelpText() to standard output
        ShowVersion,  // print VersionText() to standard output
        Refuse,       // print `complaint` and HelpText() to standard error
        Render,       // draw the window with `file` opened into the PNG `output`, at `scale`, and exit
    };

    Action action = Action::Run;
    std::optional<std::string> file;
    std::string complaint;
    std::string output;
    int scale = 1;
    // Qt is told here which window system or display to use (-platform, -display).
    bool windowSystemNamed = false;
};

// `arguments` without the program's name. Qt's own options (-platform, -session, ...) are let
// through for Qt, with their values.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

std::string HelpText();
std::string VersionText();

// The exit status of a refused command line.
inline constexpr int kUsageExitStatus = 2;

// The densities --render draws at: device pixels to a pixel of the window.
inline constexpr int kLargestRenderScale = 8;
