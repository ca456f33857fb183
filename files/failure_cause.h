#pragma once

#include <string>

// What a failing call on a file was asked to touch: the file itself, or the folder that holds it
// (making, renaming or removing a name there).
enum class FailedOn { File, Folder };

// A call on a file that failed: its errno, and what it was asked to touch.
struct FailedCall {
    int error = 0;
    FailedOn on = FailedOn::Folder;
};

// Why a call on a file failed, as a person reads it under a message's first line: one sentence in
// Russian with its own full stop, naming the cause given by the call's errno and, where it helps,
// what to do about it.
std::string FailureCause(int error, FailedOn where = FailedOn::File);
