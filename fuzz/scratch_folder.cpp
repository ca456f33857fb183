/*
 * Makes one private folder per run with mkdtemp, under /dev/shm when that is a directory and
 * otherwise under the system's temporary folder. Path, Names and Remove all work on names inside
 * it, and the destructor deletes it with whatever is left, ignoring errors.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path ParentFolder()
{
    std::error_code error;
    // The error_code form turns a failed check into false, so the code falls back to the temporary
    // folder instead of throwing.
    if (std::filesystem::is_directory("/dev/shm", error))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace

ScratchFolder::ScratchFolder()
{
    std::string pattern = (ParentFolder() / "col-editor-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    folder_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string ScratchFolder::Path(std::string_view name) const
{
    return (std::filesystem::path(folder_) / name).string();
}

std::vector<std::string> ScratchFolder::Names() const
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    // Sorted, so a listing can be compared with an expected vector whatever order the directory
    // gives.
    std::ranges::sort(names);
    return names;
}

void ScratchFolder::Remove(std::string_view name) const
{
    std::filesystem::remove(Path(name));
}
