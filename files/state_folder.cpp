/*
 * Finds the folder for state that outlives the editor, from the environment or the account's entry
 * in the user database. StateFolder only computes the path; OpenMadeFolder creates the folder and
 * opens it for use.
 */
#include "state_folder.h"

#include "system_calls.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool Absolute(const char* path)
{
    return path && path[0] == '/';
}

// Each folder of the path made where it is missing, private to the account.
int MakeFolders(const std::string& folder)
{
    fs::path made;
    // Walks the path one part at a time, starting at "/", so each parent exists before its child
    // is made. An existing folder is kept as it is, whatever its mode.
    for (const fs::path& part : fs::path(folder)) {
        made /= part;
        if (sys::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

}  // namespace

std::string StateFolder()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); Absolute(state))
        return (fs::path(state) / "col-editor").string();
    const char* home = std::getenv("HOME");
    if (!Absolute(home)) {
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    if (!Absolute(home))
        return {};
    return (fs::path(home) / ".local" / "state" / "col-editor").string();
}

int OpenMadeFolder(const std::string& folder, int& error)
{
    if (folder.empty()) {
        error = ENOENT;
        return -1;
    }
    const int making = MakeFolders(folder);
    const int fd = sys::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The first mkdir error explains a failed open better than the open's own errno, so it takes
    // precedence.
    if (fd < 0)
        error = making ? making : errno;
    return fd;
}
