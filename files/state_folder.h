#pragma once

#include <string>

// Where the editor keeps what must outlive it: $XDG_STATE_HOME/col-editor when that is an absolute
// path, else ~/.local/state/col-editor, the home folder taken from the account when HOME is unset
// or not absolute. Empty when no absolute folder can be found: never one relative to wherever the
// editor was started.
std::string StateFolder();

// The folder opened, each folder of its path made first where it is missing, private to the
// account. -1 with `error` set when it cannot be.
int OpenMadeFolder(const std::string& folder, int& error);
