/*
 * Checks LacksDisplay against a table of command lines and environments, each run through
 * ParseCommandLine and a map-backed variable reader, and checks that the complaint is one line.
 */
#include "display_check.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct DisplayCase {
    std::vector<std::string_view> arguments;
    std::map<std::string, std::string> environment;
    bool lacksDisplay;
};

TEST(DisplayCheckTest, FindsNoDisplayOnlyWhereNothingNamesOne)
{
    // A variable set to an empty value counts as unset, and an option such as -session names no
    // window system; -platform, --platform= and -display each do name one.
    const std::vector<DisplayCase> cases{
        {{"scheme.col"}, {}, true},
        {{}, {}, true},
        {{"scheme.col"}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, true},
        {{"scheme.col", "-session", "1234abcd"}, {{"HOME", "/home/user"}}, true},
        {{"scheme.col"}, {{"DISPLAY", ":0"}}, false},
        {{"scheme.col"}, {{"WAYLAND_DISPLAY", "wayland-1"}}, false},
        {{"scheme.col"}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {{"-platform", "offscreen", "scheme.col"}, {}, false},
        {{"--platform=vnc"}, {}, false},
        {{"-display", ":3", "scheme.col"}, {}, false},
    };
    for (const DisplayCase& c : cases) {
        const auto variable = [&](const char* name) -> std::string_view {
            const auto found = c.environment.find(name);
            // A name absent from the map reads as an empty view, as the reader's contract asks.
            return found == c.environment.end() ? std::string_view() : std::string_view(found->second);
        };
        std::string shown = "col-editor";
        for (const std::string_view argument : c.arguments)
            shown += " " + std::string(argument);
        for (const auto& [name, value] : c.environment)
            shown += ", " + name + "=" + value;
        EXPECT_EQ(LacksDisplay(ParseCommandLine(c.arguments), variable), c.lacksDisplay) << shown;
    }
}

TEST(DisplayCheckTest, TellsItInOneLine)
{
    const std::string text = NoDisplayText();
    EXPECT_TRUE(text.starts_with("col-editor: нет дисплея"));
    // The only newline is the last character, so the text is exactly one whole line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

} // namespace
