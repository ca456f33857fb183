/*
 * Checks ErrorBoxText on a table of messages, and RunCommand on commands that throw and on one
 * that does not.
 */
#include "command_guard.h"

#include "command_error.h"
#include "scripted_dialogs.h"

#include <stdexcept>

namespace {

struct ErrorCase {
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorBoxTextTest, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().shown));
}

// ')' and '-' sort before '.', so those messages stay as they are; a final Latin or Cyrillic
// letter sorts after it and gets one; an empty message stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest,
    testing::Values(
        ErrorCase{"'x' is not a valid integer value", "'x' is not a valid integer value."},
        ErrorCase{"List index out of bounds (63)", "List index out of bounds (63)"},
        ErrorCase{"Cannot open file /tmp/a.col", "Cannot open file /tmp/a.col."},
        ErrorCase{"Done.", "Done."},
        ErrorCase{"Wait-", "Wait-"},                                       // '-' sorts before '.'
        ErrorCase{"Cannot open file /tmp/файл", "Cannot open file /tmp/файл."},
        ErrorCase{"", ""}));

// Each throw ends only its own command: after stays false, later commands still run, the one that
// throws nothing shows no box, and std::out_of_range is reported like the program's own errors.
TEST(RunCommandTest, ShowsTheErrorThatEndsACommandAndGoesOn)
{
    ScriptedDialogs dialogs;
    bool after = false;
    RunCommand(dialogs, nullptr, [&] {
        throw NotAnIntegerError("x");
        after = true;
    });
    RunCommand(dialogs, nullptr, [] { throw ListIndexError(63); });
    RunCommand(dialogs, nullptr, [] { throw std::out_of_range("no such scheme"); });
    RunCommand(dialogs, nullptr, [] {});

    EXPECT_FALSE(after);
    EXPECT_EQ(dialogs.errors, (std::vector<QString>{QStringLiteral("'x' is not a valid integer value."),
                                                    QStringLiteral("List index out of bounds (63)"),
                                                    QStringLiteral("no such scheme.")}));
}

} // namespace
