#pragma once

#include "failure_cause.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

// The bytes of a file of this account in a folder held open by its descriptor (folder_entries.h):
// anything else under the name is neither read nor written.

// What reading such a file gave.
struct OwnFileRead {
    enum class Outcome {
        Missing,     // no file of the name
        NotOurs,     // something else than a regular file of this account: not read
        Unreadable,  // it could not be opened or read whole
        TooLarge,    // larger than the limit: not read
        Read,
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;        // for Read
    std::time_t written = 0;  // for Read: when it was last written
};

// The file's bytes, up to `limit` of them.
OwnFileRead ReadOwnFile(int folder, const std::string& name, std::size_t limit);

// The bytes written to a new file of the folder and renamed over the name, which is free or a file
// of this account: either the old bytes stay or the new ones are there, nothing beside them. The
// folder is synced after. False, with `trouble` saying why, when they could not be written.
bool ReplaceOwnFile(int folder, const std::string& name, std::string_view bytes, FailedCall& trouble);
