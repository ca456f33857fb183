#include "file_bytes.h"

#include "child_process_test_support.h"
#include "not_regular_files.h"
#include "test_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

    ASSERT_EQ(ReplaceFileBytes(folder.Path("current.col"), kNewBytes), ReplaceOutcome::Written);
    EXPECT_TRUE(fs::is_symlink(folder.Path("current.col")));
    EXPECT_EQ(TestFolder::Read(phone + "/theme.col"), kNewBytes);

    ASSERT_EQ(ReplaceFileBytes(folder.Path("again.col"), "second"), ReplaceOutcome::Written);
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
    ASSERT_EQ(ReplaceFileBytes(folder.Path("current.col"), kNewBytes), ReplaceOutcome::Written);
    EXPECT_TRUE(fs::is_symlink(folder.Path("current.col")));
    EXPECT_EQ(TestFolder::Read(folder.Path("current.col")), kNewBytes);
    EXPECT_THAT(NamesIn(phone), ElementsAre("theme.col"));

    fs::create_symlink("gone/theme.col", folder.Path("lost.col"));
    const std::string lost = folder.Path("lost.col");
    ReplaceReport report;
    EXPECT_EQ(ReplaceFileBytes(lost, "x", &report), ReplaceOutcome::Failed);
    EXPECT_EQ(ReplaceFailureCause(report), "Такой папки нет.");
    EXPECT_TRUE(fs::is_symlink(lost));
    EXPECT_THAT(folder.Names(), ElementsAre("current.col", "lost.col", "phone"));
}

TEST_F(ReplaceFileBytesTest, LinksThatGoRoundAreRefused)
{
    fs::create_symlink("b.col", folder.Path("a.col"));
    fs::create_symlink("a.col", folder.Path("b.col"));
    EXPECT_EQ(ReplaceFileBytes(folder.Path("a.col"), kNewBytes), ReplaceOutcome::Failed);
    EXPECT_THAT(folder.Names(), ElementsAre("a.col", "b.col"));
}

TEST_F(ReplaceFileBytesTest, TheReplacedFilesPermissionsStay)
{
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        const std::string path = folder.Write("private.col", "old");
        fs::permissions(path, mode);
        ASSERT_EQ(ReplaceFileBytes(path, kNewBytes), ReplaceOutcome::Written);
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
    ASSERT_EQ(ReplaceFileBytes(path, kNewBytes), ReplaceOutcome::Written);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kOwner);
    EXPECT_EQ(status.st_gid, kGroup);
}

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

std::string ReplaceOnAFullDisk(const std::string& mountPoint)
{
    if (!EnterPrivateMounts()
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        return std::string(kCannotHere) + "a small tmpfs cannot be mounted here: " + std::strerror(errno);
    const std::string path = mountPoint + "/old.col";
    std::ofstream(path) << "old bytes";
    FillDisk(mountPoint + "/filler");

    const std::string larger(16 * 1024, 'x');
    if (ReplaceFileBytes(path, larger) != ReplaceOutcome::Failed)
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
    const std::string verdict = InAChildProcess([&] { return ReplaceOnAFullDisk(mountPoint); });
    if (verdict.starts_with(kCannotHere))
        GTEST_SKIP() << verdict.substr(kCannotHere.size());
    EXPECT_EQ(verdict, "");
}

// --- what is no regular file ---

class NotARegularFileTest : public testing::TestWithParam<NotARegularFileCase> {
protected:
    TestFolder folder;
};

// Saving over a pipe, a device or a folder would put a regular file in its place (as root, a link
// to /dev/null would replace /dev/null): refused as no regular file, and nothing on disk changes.
TEST_P(NotARegularFileTest, IsRefusedAndLeftAsItWas)
{
    const NotARegularFileCase& test = GetParam();
    if (const std::string made = test.make(folder); !made.empty())
        GTEST_SKIP() << made.substr(kCannotHere.size());
    const std::vector<std::string> before = KindsIn(folder);

    EXPECT_EQ(ReplaceFileBytes(folder.Path(test.name), kNewBytes), ReplaceOutcome::NotARegularFile);
    EXPECT_EQ(KindsIn(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Saving, NotARegularFileTest, testing::ValuesIn(kNotRegularFiles), NotARegularFileTestName);

// --- a folder the user may not write ---

// Each path saved in a child process as an unprivileged user: empty when each save came out as
// expected, else what did not.
std::string SavedAsAnUnprivilegedUser(const std::vector<std::pair<std::string, ReplaceOutcome>>& saves)
{
    return InAChildProcess([&]() -> std::string {
        if (!BecomeNobody())
            return "cannot become an unprivileged user: " + std::string(std::strerror(errno));
        for (const auto& [path, expected] : saves) {
            if (const ReplaceOutcome outcome = ReplaceFileBytes(path, kNewBytes); outcome != expected)
                return path + " came out as " + std::to_string(static_cast<int>(outcome));
        }
        return {};
    });
}

std::string OwnerAndMode(const struct stat& status)
{
    return "inode " + std::to_string(status.st_ino) + ", owner " + std::to_string(status.st_uid) + ":"
        + std::to_string(status.st_gid) + ", mode " + std::to_string(status.st_mode & 07777);
}

// A file the user may write in a shared folder only its owner may: no file can be made beside it, so
// it is written in place, the same file with its owner and mode; one the user may not write fails.
TEST_F(ReplaceFileBytesTest, InAFolderTheUserMayNotWriteAWritableFileIsWrittenInPlace)
{
    const std::string shared = MakeFolder("shared");
    const std::string writable = folder.Write("shared/writable.col", std::string(4000, 'o'));
    const std::string readOnly = folder.Write("shared/read-only.col", "old");
    fs::permissions(writable, fs::perms(0666));
    fs::permissions(readOnly, fs::perms(0644));
    fs::permissions(shared, fs::perms(0555));
    struct stat before {};
    ASSERT_EQ(::stat(writable.c_str(), &before), 0);

    EXPECT_EQ(SavedAsAnUnprivilegedUser({{writable, ReplaceOutcome::Written}, {readOnly, ReplaceOutcome::Failed}}), "");
    fs::permissions(shared, fs::perms(0755));
    struct stat after {};
    ASSERT_EQ(::stat(writable.c_str(), &after), 0);
    EXPECT_EQ(OwnerAndMode(after), OwnerAndMode(before));
    EXPECT_EQ(TestFolder::Read(writable), kNewBytes);
    EXPECT_EQ(TestFolder::Read(readOnly), "old");
    EXPECT_THAT(NamesIn(shared), ElementsAre("read-only.col", "writable.col"));
}

// A shared folder with the sticky bit takes new files from anyone, but only a file's owner may
// replace the file: one of another owner that the user may write is written in place.
TEST_F(ReplaceFileBytesTest, InAStickyFolderAnotherOwnersWritableFileIsWrittenInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged user may make a file of another owner";
    constexpr uid_t kOwner = 4321;
    const std::string shared = MakeFolder("sticky");
    const std::string theirs = folder.Write("sticky/theirs.col", "old");
    ASSERT_EQ(::chown(theirs.c_str(), kOwner, kOwner), 0);
    fs::permissions(theirs, fs::perms(0666));
    fs::permissions(shared, fs::perms(01777));
    struct stat before {};
    ASSERT_EQ(::stat(theirs.c_str(), &before), 0);

    EXPECT_EQ(SavedAsAnUnprivilegedUser({{theirs, ReplaceOutcome::Written}}), "");
    struct stat after {};
    ASSERT_EQ(::stat(theirs.c_str(), &after), 0);
    EXPECT_EQ(OwnerAndMode(after), OwnerAndMode(before));
    EXPECT_EQ(TestFolder::Read(theirs), kNewBytes);
    EXPECT_THAT(NamesIn(shared), ElementsAre("theirs.col"));
}

// Every atomic save gives the name a new file: another name of the old one keeps the old bytes.
TEST_F(ReplaceFileBytesTest, AHardLinkKeepsTheOldBytes)
{
    const std::string path = folder.Write("theme.col", "old");
    fs::create_hard_link(path, folder.Path("copy.col"));
    ASSERT_EQ(ReplaceFileBytes(path, kNewBytes), ReplaceOutcome::Written);
    EXPECT_EQ(TestFolder::Read(path), kNewBytes);
    EXPECT_EQ(TestFolder::Read(folder.Path("copy.col")), "old");
}

}  // namespace
