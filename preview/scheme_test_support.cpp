/*
 * Turns a call's CommandError into its message; any other exception still propagates.
 */
#include "scheme_test_support.h"

#include "command_error.h"

std::string CommandErrorMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CommandError& error) {
        return error.what();
    }
    return "no error";
}
