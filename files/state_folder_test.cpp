/*
 * Checks StateFolder's choice across XDG_STATE_HOME and HOME being set, unset, empty or relative,
 * then puts both variables back as they were.
 */
#include "state_folder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Never a folder relative to wherever the editor was started: XDG_STATE_HOME only when absolute,
// else HOME when absolute, else the account's home folder.
TEST(StateFolder, FollowsXdgStateHomeAndFallsBackToTheHomeFolderNeverTheCurrentOne)
{
    const auto restore = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    // Copies the value, since the pointer getenv gives may not survive the setenv and unsetenv
    // calls made below.
    const auto value = [](const char* name) {
        const char* set = std::getenv(name);
        return set ? std::optional<std::string>(set) : std::nullopt;
    };
    const std::optional<std::string> state = value("XDG_STATE_HOME");
    const std::optional<std::string> home = value("HOME");
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    // When HOME gives nothing usable, StateFolder falls back to the account's home, so the
    // expected folder is built from the same getpwuid entry.
    const std::string accountsFolder = std::string(account->pw_dir) + "/.local/state/col-editor";

    struct Case {
        const char* state;
        const char* home;
        std::string folder;
    };
    // An empty value behaves like a relative one because it is not absolute: "" for XDG_STATE_HOME
    // falls to HOME, and "" for HOME falls to the account.
    const Case cases[] = {
        {"/var/state", "/home/someone", "/var/state/col-editor"},
        {"relative/state", "/home/someone", "/home/someone/.local/state/col-editor"},
        {nullptr, "/home/someone", "/home/someone/.local/state/col-editor"},
        {"", "/home/someone", "/home/someone/.local/state/col-editor"},
        {nullptr, nullptr, accountsFolder},
        {"relative/state", nullptr, accountsFolder},
        {nullptr, "", accountsFolder},
        {nullptr, "relative/home", accountsFolder},
    };
    for (const Case& test : cases) {
        restore("XDG_STATE_HOME", test.state);
        restore("HOME", test.home);
        EXPECT_EQ(StateFolder(), test.folder) << (test.state ? test.state : "unset") << ", " << (test.home ? test.home : "unset");
    }

    // Unset variables are unset again, so later tests see the environment they started with.
    restore("XDG_STATE_HOME", state ? state->c_str() : nullptr);
    restore("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
