#pragma once

#include <optional>
#include <string>
#include <string_view>

// All bytes of a file, or nothing when it cannot be opened or read. The file is closed on return.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Writes the bytes to a new file beside `path` and renames it over `path`, so that a
// failure at any point leaves an existing file as it was. No temporary file outlives the call.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes);
