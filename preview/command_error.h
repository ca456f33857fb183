#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// An error that ends the running command. The shell catches it once and shows its message.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A message as the error box shows it: with a full stop when its last character sorts after ".".
std::string WithFullStop(std::string message);

CommandError NotAnIntegerError(std::string_view text);     // "'%s' is not a valid integer value"
CommandError ListIndexError(long long index);               // "List index out of bounds (%d)"
// A file error: its first line as the error box shows it (WithFullStop), and under it the cause.
CommandError CannotOpenFileError(std::string_view path, std::string_view cause);    // "Cannot open file %s"
CommandError CannotCreateFileError(std::string_view path, std::string_view cause);  // "Cannot create file %s"
// A save refused because the name leads to something that is no regular file.
CommandError NotARegularFileError(std::string_view path);  // "Это не обычный файл, схему в него не сохранить: %s"
