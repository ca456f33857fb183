#include "file_bytes.h"

#include "capture_scheme.h"
#include "scheme_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using ::testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNewBytes = "ColourScheme\r\nnew\r\n";

class ReplaceFileBytesTest : public testing::Test {
protected:
    std::string MakeFolder(std::string_view name) const
    {
        const std::string path = folder.Path(name);
        fs::create_directories(path);
        return path;
    }

    static std::vector<std::string> NamesIn(const std::string& path)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    TestFolder folder;
};

// A scheme kept as "current.col", a link to the phone's copy in another folder: saving over the
// link updates the phone's copy and keeps the link, also through a link to the link.
TEST_F(ReplaceFileBytesTest, ALinkIsFollowedToItsFinalTargetInAnotherFolderAndStays)
{
    const std::string phone = MakeFolder("phone");
    folder.Write("phone/theme.col", "old");
    fs::create_symlink("phone/theme.col", folder.Path("current.col"));
    fs::create_symlink(folder.Path("current.col"), folder.Path("again.col"));

    ASSERT_TRUE(ReplaceFileBytes(folder.Path("current.col"), kNewBytes));
    EXPECT_TRUE(fs::is_symlink(folder.Path("current.col")));
    EXPECT_EQ(TestFolder::Read(phone + "/theme.col"), kNewBytes);

    ASSERT_TRUE(ReplaceFileBytes(folder.Path("again.col"), "second"));
    EXPECT_TRUE(fs::is_symlink(folder.Path("again.col")));
    EXPECT_TRUE(fs::is_symlink(folder.Path("current.col")));
    EXPECT_EQ(TestFolder::Read(phone + "/theme.col"), "second");
    EXPECT_THAT(folder.Names(), ElementsAre("again.col", "current.col", "phone"));
    EXPECT_THAT(NamesIn(phone), ElementsAre("theme.col"));
}

// A link to a file not made yet is followed as the system follows it on writing: the file it names
// is made, and the link then leads to the saved scheme. Into a folder that is not there, nothing is made.
TEST_F(ReplaceFileBytesTest, ADanglingLinkMakesTheFileItNames)
{
    const std::string phone = MakeFolder("phone");
    fs::create_symlink(phone + "/theme.col", folder.Path("current.col"));
    ASSERT_TRUE(ReplaceFileBytes(folder.Path("current.col"), kNewBytes));
    EXPECT_TRUE(fs::is_symlink(folder.Path("current.col")));
    EXPECT_EQ(TestFolder::Read(folder.Path("current.col")), kNewBytes);
    EXPECT_THAT(NamesIn(phone), ElementsAre("theme.col"));

    fs::create_symlink("gone/theme.col", folder.Path("lost.col"));
    const std::string lost = folder.Path("lost.col");
    EXPECT_EQ(CommandErrorMessage([&] { WriteSchemeFile(lost, {"x"}); }), "Cannot create file " + lost);
    EXPECT_TRUE(fs::is_symlink(lost));
    EXPECT_THAT(folder.Names(), ElementsAre("current.col", "lost.col", "phone"));
}

TEST_F(ReplaceFileBytesTest, LinksThatGoRoundAreRefused)
{
    fs::create_symlink("b.col", folder.Path("a.col"));
    fs::create_symlink("a.col", folder.Path("b.col"));
    EXPECT_FALSE(ReplaceFileBytes(folder.Path("a.col"), kNewBytes));
    EXPECT_THAT(folder.Names(), ElementsAre("a.col", "b.col"));
}

TEST_F(ReplaceFileBytesTest, TheReplacedFilesPermissionsStay)
{
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        const std::string path = folder.Write("private.col", "old");
        fs::permissions(path, mode);
        ASSERT_TRUE(ReplaceFileBytes(path, kNewBytes));
        EXPECT_EQ(fs::status(path).permissions(), mode) << std::oct << static_cast<int>(mode);
        EXPECT_EQ(TestFolder::Read(path), kNewBytes);
        EXPECT_THAT(folder.Names(), ElementsAre("private.col"));
    }
}

// Only a privileged user may give a file away; a file of another owner is then kept as theirs.
TEST_F(ReplaceFileBytesTest, TheReplacedFilesOwnerAndGroupStayWhereTheUserMaySetThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged user may keep a file of another owner";
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    const std::string path = folder.Write("theirs.col", "old");
    ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
    ASSERT_TRUE(ReplaceFileBytes(path, kNewBytes));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kOwner);
    EXPECT_EQ(status.st_gid, kGroup);
}

// What the child process below found; empty when all was as it should be.
constexpr std::string_view kSkip = "skip: ";

// Enters a mount namespace of its own, as an unprivileged user through a user namespace of its own.
bool EnterPrivateMounts()
{
    if (::geteuid() == 0)
        return ::unshare(CLONE_NEWNS) == 0;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    return true;
}

// Fills the disk with a file of its own.
void FillDisk(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::array<char, 4096> block{};
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

std::string ReplaceOnAFullDisk(const std::string& mountPoint)
{
    if (!EnterPrivateMounts()
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        return std::string(kSkip) + "a small tmpfs cannot be mounted here: " + std::strerror(errno);
    const std::string path = mountPoint + "/old.col";
    std::ofstream(path) << "old bytes";
    FillDisk(mountPoint + "/filler");

    const std::string larger(16 * 1024, 'x');
    if (ReplaceFileBytes(path, larger))
        return "the save was reported written on a full disk";
    if (TestFolder::Read(path) != "old bytes")
        return "the old file holds \"" + TestFolder::Read(path).substr(0, 40) + "\"";
    std::string names;
    for (const auto& entry : fs::directory_iterator(mountPoint))
        names += entry.path().filename().string() + " ";
    if (names != "filler old.col " && names != "old.col filler ")
        return "the disk holds " + names;
    return {};
}

// A real full disk: a small tmpfs, mounted in a child process with mounts of its own, so nothing
// outside the test ever sees it.
TEST_F(ReplaceFileBytesTest, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const std::string mountPoint = MakeFolder("disk");
    std::array<int, 2> verdictPipe{};
    ASSERT_EQ(::pipe(verdictPipe.data()), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string verdict = ReplaceOnAFullDisk(mountPoint);
        (void)!::write(verdictPipe[1], verdict.data(), verdict.size());
        ::_exit(0);
    }
    ::close(verdictPipe[1]);
    std::string verdict;
    std::array<char, 256> buffer{};
    for (ssize_t got; (got = ::read(verdictPipe[0], buffer.data(), buffer.size())) > 0;)
        verdict.append(buffer.data(), static_cast<std::size_t>(got));
    ::close(verdictPipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed";

    if (verdict.starts_with(kSkip))
        GTEST_SKIP() << verdict.substr(kSkip.size());
    EXPECT_EQ(verdict, "");
}

}  // namespace
