#pragma once

#include <optional>
#include <string>

// Damaged files of a folder held open by its descriptor (folder_entries.h), set aside for a person
// to look at under names of their own: "damaged-", the time, the process and a count, ".col".

// The file moved out of the way under a name no other file has. Gives the new name, or nothing
// when it could not be moved.
std::optional<std::string> SetAside(int folder, const std::string& name);

// Of the files set aside, only the newest `kept` stay; only this account's files go.
void KeepNewestSetAside(int folder, int kept);
