/*
 * Makes the special files a test can put at the name a scheme is saved to, in place of a regular
 * file. Each maker gives an empty string when it succeeds, or a kCannotHere reason to skip.
 * KindsIn lets a test check what was left in the folder, and NotARegularFileTestName names the
 * parameterized cases.
 */
#include "not_regular_files.h"

#include "child_process_test_support.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string MakeFifo(const TestFolder& folder, std::string_view name)
{
    return ::mkfifo(folder.Path(name).c_str(), 0644) == 0 ? "" : std::string(kCannotHere) + std::strerror(errno);
}

// The node of /dev/null, made where the user may make device nodes.
std::string MakeNullDevice(const TestFolder& folder, std::string_view name)
{
    // Making a character device usually needs privilege, so ordinary users get a skip reason
    // rather than a test failure.
    if (::mknod(folder.Path(name).c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
        return {};
    return std::string(kCannotHere) + "device nodes cannot be made here (mknod: " + std::strerror(errno) + ")";
}

}  // namespace

const std::array<NotARegularFileCase, 4> kNotRegularFiles{
    NotARegularFileCase{"a pipe", "pipe.col", [](const TestFolder& f) { return MakeFifo(f, "pipe.col"); }},
    NotARegularFileCase{"a device node", "null.col", [](const TestFolder& f) { return MakeNullDevice(f, "null.col"); }},
    NotARegularFileCase{"a link to a device node", "link.col",
                        [](const TestFolder& f) {
                            // The link is relative and made before its target, so it resolves to
                            // "node" beside it only once mknod succeeds.
                            fs::create_symlink("node", f.Path("link.col"));
                            return MakeNullDevice(f, "node");
                        }},
    NotARegularFileCase{"a folder", "folder.col",
                        [](const TestFolder& f) {
                            fs::create_directory(f.Path("folder.col"));
                            return std::string();
                        }},
};

std::vector<std::string> KindsIn(const TestFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path("")))
        names.push_back(entry.path().filename().string() + " "
                        + std::to_string(static_cast<int>(fs::symlink_status(entry.path()).type())));
    std::ranges::sort(names);
    return names;
}

std::string NotARegularFileTestName(const testing::TestParamInfo<NotARegularFileCase>& info)
{
    std::string name(info.param.name);
    // Keeps only letters and digits: "a link to a device node" becomes "alinktoadevicenode".
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}
