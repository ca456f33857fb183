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

// What became of a replacement.
enum class ReplaceOutcome { Written, NotARegularFile, Failed };

// Writes the bytes to a new file beside `path` and renames it over `path`, so that a
// failure at any point leaves an existing file as it was. No temporary file outlives the call.
// What the file is stays: a symbolic link is followed and its final target replaced, the link
// kept (a link to nothing makes the file it names); a replaced file's permission bits, owner and
// group go to the new one as far as the user may set them. The folder is synced after the
// rename, so that a power loss right after Written keeps the new file; Failed when it could not
// be, though the new file is in place.
// Only a regular file is replaced: anything else the links lead to (a pipe, a device, a folder)
// is NotARegularFile and stays as it is. Where the folder takes no new file (one the user may
// not write) or lets only the file's owner replace it (a shared folder with the sticky bit), but
// the file itself may be written, its bytes are written in place: the same file,
// its mode and owner untouched, synced; room for the bytes is taken first, so that a full disk
// fails before the file changes, but any other failure part way leaves it part written.
// Other names of a replaced file (hard links) keep the old bytes: the name gets a new file.
ReplaceOutcome ReplaceFileBytes(const std::string& path, std::string_view bytes);
