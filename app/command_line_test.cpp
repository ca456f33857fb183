/*
 * Checks ParseCommandLine and its texts with tables of argument lists, running each row and
 * comparing field by field. TellsWhatToDo covers the action and file for plain names, "--", the
 * order of help and version, Qt's options and every refusal. Further tests cover the render
 * options in both spellings, the words handed to Qt, the suffix-to-format mapping, the range of
 * --scale, and the wording of help, version and refusals. Shown turns a row's words into a quoted
 * command line, so a failing expectation names its input.
 */
#include "command_line.h"
#include "picture_format.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Action = CommandLine::Action;

// One row: the words after the program name, the expected action, and the expected file, which is
// empty for every action but Run.
struct CommandLineCase {
    std::vector<std::string_view> arguments;
    Action action;
    std::optional<std::string> file;
};

// Wraps each word in single quotes after the program name so empty words and spaces stay visible:
// {"", "a b"} shows as col-editor '' 'a b'.
std::string Shown(const std::vector<std::string_view>& arguments)
{
    std::string shown = "col-editor";
    for (const std::string_view argument : arguments)
        shown += " '" + std::string(argument) + "'";
    return shown;
}

TEST(CommandLineTest, TellsWhatToDo)
{
    // Order matters in the help and version rows: the first of them wins, and a refusal anywhere
    // beats both.
    const std::vector<CommandLineCase> cases{
        {{}, Action::Run, std::nullopt},
        {{"scheme.col"}, Action::Run, "scheme.col"},
        {{"../schemes/my scheme.col"}, Action::Run, "../schemes/my scheme.col"},
        {{"/home/user/бронза.col"}, Action::Run, "/home/user/бронза.col"},
        {{"\xec\xe5\xe4\xfc.col"}, Action::Run, "\xec\xe5\xe4\xfc.col"},  // windows-1251: its bytes, as they are
        {{"-"}, Action::Run, "-"},
        {{"--", "-odd.col"}, Action::Run, "-odd.col"},
        {{"--", "--help"}, Action::Run, "--help"},
        {{"--help"}, Action::ShowHelp, std::nullopt},
        {{"-h"}, Action::ShowHelp, std::nullopt},
        {{"scheme.col", "--help"}, Action::ShowHelp, std::nullopt},
        {{"--version"}, Action::ShowVersion, std::nullopt},
        {{"--version", "--help"}, Action::ShowVersion, std::nullopt},
        {{"--help", "--version"}, Action::ShowHelp, std::nullopt},
        // Qt's own options and their values are Qt's.
        {{"-platform", "xcb", "scheme.col"}, Action::Run, "scheme.col"},
        {{"--platform", "wayland"}, Action::Run, std::nullopt},
        {{"scheme.col", "-session", "1234abcd"}, Action::Run, "scheme.col"},
        {{"-style=Fusion", "-reverse"}, Action::Run, std::nullopt},
        {{"-qwindowgeometry", "100x100+0+0", "--", "-x.col"}, Action::Run, "-x.col"},
        // Unknown options, a second file, an option without its value, an empty name.
        {{"--bogus"}, Action::Refuse, std::nullopt},
        {{"-x"}, Action::Refuse, std::nullopt},
        {{"--help", "--bogus"}, Action::Refuse, std::nullopt},
        {{"--verbose", "scheme.col"}, Action::Refuse, std::nullopt},
        {{"one.col", "two.col"}, Action::Refuse, std::nullopt},
        {{"--help", "one.col", "two.col"}, Action::Refuse, std::nullopt},
        {{"one.col", "--", "two.col"}, Action::Refuse, std::nullopt},
        {{"scheme.col", "-platform"}, Action::Refuse, std::nullopt},
        {{"-reverse=yes"}, Action::Refuse, std::nullopt},
        {{""}, Action::Refuse, std::nullopt},
        // --render wants its file and an output; --output and --scale go only with it.
        {{"--render", "a.col", "--help"}, Action::ShowHelp, std::nullopt},
        {{"--render", "a.col"}, Action::Refuse, std::nullopt},
        {{"--render"}, Action::Refuse, std::nullopt},
        {{"--render="}, Action::Refuse, std::nullopt},
        {{"--render", "a.col", "--output", "a.png", "b.col"}, Action::Refuse, std::nullopt},
        {{"b.col", "--render", "a.col", "--output", "a.png"}, Action::Refuse, std::nullopt},
        {{"--render", "a.col", "--render", "b.col", "--output", "a.png"}, Action::Refuse, std::nullopt},
        {{"--render", "a.col", "--output"}, Action::Refuse, std::nullopt},
        {{"--render", "a.col", "--output="}, Action::Refuse, std::nullopt},
        {{"--output", "a.png"}, Action::Refuse, std::nullopt},
        {{"a.col", "--scale", "2"}, Action::Refuse, std::nullopt},
        {{"--render", "a.col", "--output", "a.png", "--scale"}, Action::Refuse, std::nullopt},
        // The output's suffix names a format the picture is written in.
        {{"--render", "a.col", "--output", "a.gif"}, Action::Refuse, std::nullopt},
        {{"--render", "a.col", "--output", "png"}, Action::Refuse, std::nullopt},
        {{"--render", "a.col", "--output", "a.png/"}, Action::Refuse, std::nullopt},
        // Qt's options with their value attached, as with it apart; but not without one.
        {{"-platform=offscreen", "scheme.col"}, Action::Run, "scheme.col"},
        {{"-platform="}, Action::Refuse, std::nullopt},
        {{"--display=", ":1"}, Action::Refuse, std::nullopt},
    };
    for (const CommandLineCase& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << Shown(c.arguments);
        EXPECT_EQ(parsed.file, c.file) << Shown(c.arguments);
        // A complaint is expected exactly on refusal, so any other action must come back with an
        // empty complaint.
        EXPECT_EQ(parsed.complaint.empty(), c.action != Action::Refuse) << Shown(c.arguments);
    }
}

TEST(CommandLineTest, ReadsTheRenderCommandInEitherSpelling)
{
    struct RenderCase {
        std::vector<std::string_view> arguments;
        std::string file;
        std::string output;
        int scale;
    };
    // The second row gives the options in reverse order, and the third attaches every value with
    // '=' using values that start with a dash, which are still read as values and never as
    // options.
    const std::vector<RenderCase> cases{
        {{"--render", "a.col", "--output", "a.png"}, "a.col", "a.png", 1},
        {{"--output", "out/a.png", "--scale", "2", "--render", "a b.col"}, "a b.col", "out/a.png", 2},
        {{"--render=-x.col", "--output=-x.png", "--scale=8"}, "-x.col", "-x.png", 8},
        {{"--render", "--odd.col", "--output", "a.png", "-platform", "xcb"}, "--odd.col", "a.png", 1},
    };
    for (const RenderCase& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, Action::Render) << Shown(c.arguments);
        EXPECT_EQ(parsed.file, c.file) << Shown(c.arguments);
        EXPECT_EQ(parsed.output, c.output) << Shown(c.arguments);
        EXPECT_EQ(parsed.scale, c.scale) << Shown(c.arguments);
    }
}

// Qt reads its options as a word for the name and one for the value, and nothing else.
TEST(CommandLineTest, QtIsGivenItsOptionsInTheFormItReads)
{
    struct QtCase {
        std::vector<std::string_view> arguments;
        std::vector<std::string> qtArguments;
    };
    // Each row expects the name with a single dash and the value as its own word, whatever the
    // input spelling; words after "--" and the render options never reach qtArguments.
    const std::vector<QtCase> cases{
        {{"scheme.col"}, {}},
        {{"-platform=offscreen"}, {"-platform", "offscreen"}},
        {{"-platform", "offscreen"}, {"-platform", "offscreen"}},
        {{"--platform", "wayland", "scheme.col"}, {"-platform", "wayland"}},
        {{"--display=:1", "-style=Fusion", "-reverse"}, {"-display", ":1", "-style", "Fusion", "-reverse"}},
        {{"-session=1234abcd", "--", "-odd.col"}, {"-session", "1234abcd"}},
        {{"--render=a.col", "--output=a.png", "-platform=xcb"}, {"-platform", "xcb"}},
    };
    for (const QtCase& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.qtArguments, c.qtArguments) << Shown(c.arguments);
        // In these rows a window system option, when present, comes first, so windowSystemNamed is
        // expected true unless the list is empty or starts with -session.
        EXPECT_EQ(parsed.windowSystemNamed, !c.qtArguments.empty() && c.qtArguments[0] != "-session") << Shown(c.arguments);
    }
}

TEST(CommandLineTest, ThePicturesFormatIsTheOutputsSuffix)
{
    // The suffix is matched without regard to case, jpg and jpeg both give "jpeg", and only the
    // last suffix counts: "a.png.txt", a bare "png", "a." and "a.pngx" name no format.
    const std::vector<std::pair<std::string_view, std::optional<std::string_view>>> cases{
        {"a.png", "png"},       {"out/A.PNG", "png"}, {"a.jpg", "jpeg"}, {"a.jpeg", "jpeg"}, {"a.JPG", "jpeg"},
        {"a.bmp", "bmp"},       {"a.ppm", "ppm"},     {"a.gif", std::nullopt}, {"a.png.txt", std::nullopt},
        {"png", std::nullopt},  {"a.", std::nullopt}, {"a.pngx", std::nullopt},
    };
    for (const auto& [output, format] : cases)
        EXPECT_EQ(PictureFormatOf(output), format) << output;
}

TEST(CommandLineTest, TheScaleIsAWholeNumberFromOneToTheLargest)
{
    // Each word fails a different check in RenderScale: out of range (0, 9, -1), trailing text
    // (1.5, 2x), nothing to parse ("" and " 2", since from_chars skips no space), and overflow of
    // int.
    for (const std::string_view scale : {"0", "9", "-1", "1.5", "2x", "", " 2", "99999999999"}) {
        const std::vector<std::string_view> arguments{"--render", "a.col", "--output", "a.png", "--scale", scale};
        const CommandLine parsed = ParseCommandLine(arguments);
        EXPECT_EQ(parsed.action, Action::Refuse) << Shown(arguments);
        // The complaint must name --scale so the user sees which option was wrong.
        EXPECT_NE(parsed.complaint.find("--scale"), std::string::npos) << Shown(arguments);
    }
}

TEST(CommandLineTest, ComplaintNamesWhatWasWrong)
{
    const std::vector<std::string_view> unknown{"scheme.col", "--bogus"};
    // An unknown option is quoted in full, and a missing value quotes the option's name as typed.
    EXPECT_NE(ParseCommandLine(unknown).complaint.find("--bogus"), std::string::npos);
    const std::vector<std::string_view> noValue{"-session"};
    EXPECT_NE(ParseCommandLine(noValue).complaint.find("-session"), std::string::npos);
}

TEST(CommandLineTest, HelpShowsTheUsageAndVersionTheProgramsVersion)
{
    EXPECT_TRUE(HelpText().starts_with("Использование: col-editor [ФАЙЛ]\n"));
    EXPECT_NE(HelpText().find("--version"), std::string::npos);
    EXPECT_NE(HelpText().find("for f in "), std::string::npos) << "how to render a folder";
    // A name that starts with a dash needs "--" before it.
    EXPECT_NE(HelpText().find("\n      --         "), std::string::npos);
    EXPECT_EQ(VersionText(), "col-editor " COL_EDITOR_VERSION "\n");
}

// As GNU programs do: the help ends with where faults go and the home page; a refusal is one
// line naming what was wrong and one pointing to the help.
TEST(CommandLineTest, HelpEndsWithWhereToReportAndARefusalPointsToIt)
{
    // The expected lines are literal, so this holds only while the macros HelpText joins in have
    // these values in the test build.
    EXPECT_TRUE(HelpText().ends_with("\n\nОб ошибках сообщайте по адресу <col-editor@example.org>.\n"
                                     "Домашняя страница col-editor: <https://col-editor.example.org>\n"))
        << HelpText();
    const std::vector<std::string_view> unknown{"--bogus"};
    // The refusal is exactly two lines: the program name with the complaint, then the pointer to
    // --help.
    EXPECT_EQ(RefusalText(ParseCommandLine(unknown).complaint),
              "col-editor: неизвестный параметр «--bogus»\n"
              "По команде «col-editor --help» можно получить дополнительную информацию.\n");
}

} // namespace
