// Feeds arbitrary command lines to ParseCommandLine: the input split at NUL bytes into arguments,
// as the system hands them over. Besides crashes and sanitizer reports it stops on a broken promise:
// - a refusal says why, and nothing else is asked then;
// - --render is asked with the file it draws and a picture to write, at a scale of 1 to 8;
// - --help and --version open no file;
// - a file named is never empty, and an argument that names it stands on the command line as it is;
// - the same command line always gives the same answer.

#include "command_line.h"
#include "fuzz_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace {

bool Same(const CommandLine& one, const CommandLine& other)
{
    return one.action == other.action && one.file == other.file && one.complaint == other.complaint
        && one.output == other.output && one.scale == other.scale && one.windowSystemNamed == other.windowSystemNamed;
}

// The argument, or the value of an option given as "--name=value", that is `text`.
bool Given(std::span<const std::string_view> arguments, std::string_view text)
{
    return std::ranges::any_of(arguments, [&](std::string_view argument) {
        return argument == text || (argument.size() > text.size() && argument.ends_with(text)
                                    && argument[argument.size() - text.size() - 1] == '=');
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (input.empty())
        arguments.clear();

    const CommandLine line = ParseCommandLine(arguments);
    using Action = CommandLine::Action;
    Require(Same(line, ParseCommandLine(arguments)), "the same command line gives the same answer");
    Require((line.action == Action::Refuse) == !line.complaint.empty(), "a refusal, and only a refusal, says why");
    Require(line.scale >= 1 && line.scale <= kLargestRenderScale, "the scale is 1 to 8");
    if (line.action == Action::Render)
        Require(line.file && !line.output.empty() && Given(arguments, line.output), "--render has its file and its picture");
    else if (line.action != Action::Refuse)
        Require(line.output.empty() || line.action == Action::ShowHelp || line.action == Action::ShowVersion,
                "a picture is named only for --render");
    if (line.action == Action::ShowHelp || line.action == Action::ShowVersion)
        Require(!line.file, "--help and --version open no file");
    if (line.file)
        Require(!line.file->empty() && Given(arguments, *line.file), "the file named stands on the command line as it is");
    return 0;
}
