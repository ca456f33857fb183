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

CommandError CannotOpenFileError(std::string_view path)
{
    return CommandError("Cannot open file " + std::string(path));
}

CommandError CannotCreateFileError(std::string_view path)
{
    return CommandError("Cannot create file " + std::string(path));
}

CommandError NotARegularFileError(std::string_view path)
{
    return CommandError("Это не обычный файл, схему в него не сохранить: " + std::string(path));
}
