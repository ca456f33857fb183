/*
 * Creates a uniquely named folder under a parent for one test and removes it recursively on
 * destruction. Helpers build paths inside it, write and read whole files, and list its names.
 */
#include "test_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unistd.h>

TestFolder::TestFolder()
    : TestFolder(std::filesystem::temp_directory_path())
{
}

TestFolder::TestFolder(const std::filesystem::path& parent)
{
    static int count = 0;
    // The process id keeps concurrent test processes apart, and the counter keeps folders within
    // one process apart: the second folder made by process 42 is scheme-test-42-2.
    folder_ = parent / ("scheme-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(folder_);
}

TestFolder::~TestFolder()
{
    // The error_code overload is used so a failed cleanup is ignored instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string TestFolder::Path(std::string_view name) const { return (folder_ / name).string(); }

std::string TestFolder::Write(std::string_view name, std::string_view bytes) const
{
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TestFolder::Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TestFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}
