#pragma once

#include "failure_cause.h"

#include <string>
#include <string_view>

#include <cstddef>

// What reading a file gave: its bytes, or why there are none.
struct FileRead {
    enum class Outcome { Read, CannotOpen, NotARegularFile, TooLarge };
    Outcome outcome = Outcome::CannotOpen;
    std::string bytes;
    int error = 0;  // for CannotOpen, the errno of the call that failed
};

// All bytes of a regular file of at most `limit` bytes. A folder cannot be opened as a file; a
// device, a pipe or a file larger than `limit` is refused before a byte is read, so that none of
// them can hold the program up or fill its memory. The file is closed on return.
FileRead ReadFileBytes(const std::string& path, std::size_t limit);

// What became of a replacement.
enum class ReplaceOutcome { Written, NotARegularFile, Failed };

// What a replacement has to tell beyond its outcome.
struct ReplaceReport {
    // The errno of the call that failed, and whether it was asked to touch the file or its folder:
    // for Failed, and for Written with folderNotSynced.
    int error = 0;
    FailedOn where = FailedOn::File;
    // Written, and the file holds the new bytes, but the folder could not be synced: the name may
    // not survive a power loss.
    bool folderNotSynced = false;
    // Failed while writing the file in place: whether it still holds its old bytes (untouched or
    // put back) or is left part written.
    enum class InPlace { No, OldBytesKept, Damaged };
    InPlace inPlace = InPlace::No;
};

// Writes the bytes to a new file beside `path` and renames it over `path`, so that a
// failure at any point leaves an existing file as it was. No temporary file outlives the call,
// and the temporary files of earlier saves in the folder that no running program holds (the one
// that made them was killed) go first: each is locked while it is written.
// What the file is stays: a symbolic link is followed and its final target replaced, the link
// kept (a link to nothing makes the file it names); a replaced file's permission bits, owner and
// group go to the new one, and where they cannot, the file is written in place instead, which
// keeps them. The folder is synced after the rename, so that a power loss right after Written
// keeps the new file; where it could not be, the file is written all the same and `report` says so.
// A replaced file whose status cannot be read fails; so does every call that fails, with its errno
// in `report`.
// Only a regular file is replaced: anything else the links lead to (a pipe, a device, a socket, a
// folder) is NotARegularFile and stays as it is. Where the folder takes no new file (one the user
// may not write) or lets only the file's owner replace it (a shared folder with the sticky bit),
// but the file itself may be read and written, its bytes are written in place: the same file,
// its mode and owner untouched, synced; room for the bytes is taken first, so that a full disk
// fails before the file changes, and a failure part way writes the old bytes back.
// Other names of a replaced file (hard links) keep the old bytes: the name gets a new file.
ReplaceOutcome ReplaceFileBytes(const std::string& path, std::string_view bytes, ReplaceReport* report = nullptr);

// The cause of a failed replacement (FailureCause), with what became of a file written in place;
// one line with its own full stop.
std::string ReplaceFailureCause(const ReplaceReport& report);
