/*
 * Builds CommandError messages: fixed English messages for a bad integer and a list index, a
 * two-line file error whose first line passes through WithFullStop, and a fixed Russian message
 * for a save target that is not a regular file.
 */
#include "command_error.h"

#include <string>

CommandError NotAnIntegerError(std::string_view text)
{
    return CommandError("'" + std::string(text) + "' is not a valid integer value");
}

CommandError ListIndexError(long long index)
{
    return CommandError("List index out of bounds (" + std::to_string(index) + ")");
}

// An empty message gets no stop. One ending in ' ', '!', ',' or '-' (all below '.') gets none
// either, and neither does one already ending in '.'. "abc" becomes "abc.", and so does a path
// ending in '/' or a digit.
std::string WithFullStop(std::string message)
{
    // Compared as bytes: every byte of a UTF-8 character beyond ASCII sorts after ".", as the character does.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

CommandError CannotOpenFileError(std::string_view path, std::string_view cause)
{
    // Only the first line is stopped: "Cannot open file a.txt" becomes "Cannot open file a.txt."
    // with the cause on the next line, unchanged.
    return CommandError(WithFullStop("Cannot open file " + std::string(path)) + "\n" + std::string(cause));
}

CommandError CannotCreateFileError(std::string_view path, std::string_view cause)
{
    return CommandError(WithFullStop("Cannot create file " + std::string(path)) + "\n" + std::string(cause));
}

CommandError NotARegularFileError(std::string_view path)
{
    return CommandError("Это не обычный файл, схему в него не сохранить: " + std::string(path));
}
