#pragma once

#include <functional>
#include <string>
#include <string_view>

// What `run` gives, run in a child process, which may change what the test's own process must
// not: its user, its mounts. Empty when all was as it should be, by the tests' custom.
std::string InAChildProcess(const std::function<std::string()>& run);

// A verdict that starts so is a reason to skip: the child could not set up what it needed.
inline constexpr std::string_view kCannotHere = "skip: ";

// As root every folder may be written and every file read: the process becomes the system's
// unprivileged account ("nobody", 65534) for good, as only a child should. Any other user stays
// who it is. False when it cannot.
bool BecomeNobody();
inline constexpr unsigned kNobody = 65534;

// A small tmpfs at `mountPoint`, seen only by this process (a mount namespace of its own), as
// root only. Gives a kCannotHere reason when it cannot be made here.
std::string MountASmallDisk(const std::string& mountPoint);
// Fills the disk that holds `path` to the last block with a file of that name.
void FillDisk(const std::string& path);
