#pragma once

#include <string>
#include <string_view>

#include <cstddef>

// What reading a file gave: its bytes, or why there are none.
struct FileRead {
    enum class Outcome { Read, CannotOpen, NotARegularFile, TooLarge };
    Outcome outcome = Outcome::CannotOpen;
    std::string bytes;
};

// All bytes of a regular file of at most `limit` bytes. A folder cannot be opened as a file; a
// device, a pipe or a file larger than `limit` is refused before a byte is read, so that none of
// them can hold the program up or fill its memory. The file is closed on return.
FileRead ReadFileBytes(const std::string& path, std::size_t limit);

// Writes the bytes to a new file beside `path` and renames it over `path`, so that a
// failure at any point leaves an existing file as it was. No temporary file outlives the call.
// What the file is stays: a symbolic link is followed and its final target replaced, the link
// kept (a link to nothing makes the file it names); a replaced file's permission bits, owner and
// group go to the new one as far as the user may set them. The folder is synced after the
// rename, so that a power loss right after a true return keeps the new file; false when it
// could not be, though the new file is in place.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes);
