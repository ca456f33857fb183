#pragma once

#include <string>

// What a failing call on a file was asked to touch: the file itself, or the folder that holds it
// (making, renaming or removing a name there).
enum class FailedOn { File, Folder };

// Why a call on a file failed, as a person reads it under a message's first line: one sentence in
// Russian with its own full stop, naming the cause given by the call's errno and, where it helps,
// what to do about it.
std::string FailureCause(int error, FailedOn where = FailedOn::File);
