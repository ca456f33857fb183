// Every file call of a save failing in turn, alone and with a second failure after it: the file
// holds exactly its old or its new bytes, keeps its mode and owner, nothing is left beside it, and
// the message says the cause of the failure that was made.

#include "capture_scheme.h"
#include "failure_cause.h"
#include "file_bytes.h"
#include "scheme_test_support.h"
#include "system_call_faults.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kOld = "ColourScheme\r\nold\r\n";
const SchemeText kNewText{"ColourScheme", "new", "Data"};
const std::string kNew = JoinLines(kNewText);
constexpr mode_t kMode = 0640;

// The errors a file call meets on a real system: a full disk or quota, a failing disk, a read-only
// file system, a refused permission, a file too large, a name too long.
constexpr std::array kErrors{ENOSPC, EDQUOT, EIO, EROFS, EACCES, EPERM, EFBIG, ENAMETOOLONG};
// The second failure of a pair: a refusal, which leads the save to write in place, and the failures
// that then meet the writing and the putting back.
constexpr std::array kSecondErrors{EACCES, EIO, ENOSPC};

// Where the save goes, and what is there before it.
struct Scene {
    const char* name;
    std::function<void(const TestFolder&)> prepare;
    bool leftBefore = false;  // a temporary file of another save lies there
};

const std::array kScenes{
    Scene{"over an old file", [](const TestFolder&) {}},
    // Another save's temporary file, left by a program killed while writing it: nobody holds it.
    Scene{"beside a left temporary file", [](const TestFolder& folder) { folder.Write(".col-save-999999-0", "left"); }, true},
    // Another owner's file, as only a privileged user may save over (and keep as theirs).
    Scene{"over another owner's file",
          [](const TestFolder& folder) {
              if (::geteuid() == 0)
                  (void)::chown(folder.Path("theme.col").c_str(), 4321, 4322);
          }},
};

struct Before {
    uid_t owner;
    gid_t group;
};

struct SaveRun {
    std::vector<sys::Call> made;
    std::string message;  // the error's, or the notice of a save whose folder was not synced
    bool failed = false;
};

class SaveFaultsTest : public testing::Test {
protected:
    // A fresh folder with the old file in it, as the scene has it.
    Before Prepare(const Scene& scene)
    {
        // In memory where the system has a folder there: thousands of saves, each synced, cost no disk.
        std::error_code error;
        folder_ = fs::is_directory("/dev/shm", error) ? std::make_unique<TestFolder>("/dev/shm") : std::make_unique<TestFolder>();
        path_ = folder_->Write("theme.col", kOld);
        ::chmod(path_.c_str(), kMode);
        scene.prepare(*folder_);
        struct stat status {};
        ::stat(path_.c_str(), &status);
        return {status.st_uid, status.st_gid};
    }

    SaveRun Save(std::vector<sys::FaultPlan::Fault> faults)
    {
        SaveRun run;
        sys::FaultPlan plan(std::move(faults));
        try {
            run.message = WriteSchemeFile(path_, kNewText);
        } catch (const std::exception& error) {
            run.message = error.what();
            run.failed = true;
        }
        run.made = plan.Made();
        return run;
    }

    // What the case broke; empty when all holds.
    std::string Judge(const SaveRun& run, const Before& before, const std::vector<int>& errors) const
    {
        const std::string bytes = TestFolder::Read(path_);
        const bool damagedTold = run.message.find("вернуть в него не удалось") != std::string::npos;
        if (bytes != kOld && bytes != kNew && !damagedTold)
            return "the file holds neither its old nor its new bytes";
        if (run.failed && bytes == kNew)
            return "a failure was told of a save whose bytes are in place";
        if (!run.failed && bytes != kNew)
            return "a success was told of a save that did not happen";
        struct stat status {};
        ::stat(path_.c_str(), &status);
        if ((status.st_mode & 07777) != kMode || status.st_uid != before.owner || status.st_gid != before.group)
            return "the mode or owner changed";

        if (run.failed) {
            const std::string firstLine = "Cannot create file " + path_ + ".\n";
            if (!run.message.starts_with(firstLine))
                return "the first line is not the file error's: " + run.message;
            const std::string cause = run.message.substr(firstLine.size());
            bool named = false;
            for (const int error : errors)
                named |= cause.starts_with(FailureCause(error, FailedOn::File)) || cause.starts_with(FailureCause(error, FailedOn::Folder));
            if (!named)
                return "the cause is not that of the failure made: " + cause;
        } else if (!run.message.empty()) {
            bool named = false;
            for (const int error : errors)
                named |= run.message.ends_with(FailureCause(error, FailedOn::Folder));
            if (!named)
                return "the notice of the folder not synced names no cause made: " + run.message;
        }
        return {};
    }

    // Nothing beside the file but what a failed removal, or a failed look at a file left before,
    // had to leave; a save without failures then takes that away too.
    std::string JudgeLeftovers(const SaveRun& run, const std::vector<std::size_t>& failedAt, bool leftBefore)
    {
        if (folder_->Names() == std::vector<std::string>{"theme.col"})
            return {};
        bool mayStay = leftBefore;
        for (const std::size_t at : failedAt)
            mayStay |= at < run.made.size() && run.made[at] == sys::Call::Unlink;
        if (!mayStay)
            return "left beside the file: " + folder_->Names().front();
        Save({});
        if (folder_->Names() != std::vector<std::string>{"theme.col"})
            return "a later save left what was left: " + folder_->Names().front();
        return {};
    }

    std::unique_ptr<TestFolder> folder_;
    std::string path_;
};

TEST_F(SaveFaultsTest, EveryCallFailingAloneAndInPairsLeavesTheTruth)
{
    std::size_t cases = 0;
    for (const Scene& scene : kScenes) {
        Prepare(scene);
        const std::vector<sys::Call> calls = Save({}).made;
        ASSERT_GE(calls.size(), 10U) << scene.name;
        for (std::size_t at = 0; at < calls.size(); ++at) {
            for (const int error : kErrors) {
                const Before before = Prepare(scene);
                const SaveRun single = Save({{at, error}});
                const std::string where = std::string(scene.name) + ", " + std::string(sys::NameOf(calls[at])) + " (call "
                    + std::to_string(at) + ") failing with " + std::to_string(error);
                EXPECT_EQ(Judge(single, before, {error}), "") << where;
                EXPECT_EQ(JudgeLeftovers(single, {at}, scene.leftBefore), "") << where;
                ++cases;
                if (error != kErrors.front() && error != EACCES)
                    continue;
                // The second failure anywhere along the way the first one led to.
                for (std::size_t then = at + 1; then < single.made.size(); ++then) {
                    for (const int second : kSecondErrors) {
                        const Before pairBefore = Prepare(scene);
                        const SaveRun pair = Save({{at, error}, {then, second}});
                        const std::string both = where + ", then " + std::string(sys::NameOf(single.made[then])) + " (call "
                            + std::to_string(then) + ") with " + std::to_string(second);
                        EXPECT_EQ(Judge(pair, pairBefore, {error, second}), "") << both;
                        EXPECT_EQ(JudgeLeftovers(pair, {at, then}, scene.leftBefore), "") << both;
                        ++cases;
                    }
                }
            }
        }
    }
    std::cout << cases << " saves, each with one or two calls failing\n";
}

// Written in place, the new bytes fail part way and so does putting the old ones back: the message says so.
TEST_F(SaveFaultsTest, AFileWrittenInPlaceThatCannotBePutBackIsToldDamaged)
{
    Prepare(kScenes.front());
    const std::vector<sys::Call> calls = Save({}).made;
    const auto sibling = static_cast<std::size_t>(std::ranges::find(calls, sys::Call::Open) - calls.begin());
    Prepare(kScenes.front());
    const std::vector<sys::Call> inPlace = Save({{sibling, EACCES}}).made;
    std::vector<std::size_t> writes;
    for (std::size_t at = sibling; at < inPlace.size(); ++at)
        if (inPlace[at] == sys::Call::Write)
            writes.push_back(at);
    ASSERT_EQ(writes.size(), 1U);

    Prepare(kScenes.front());
    const SaveRun run = Save({{sibling, EACCES}, {writes.front(), EIO}, {writes.front() + 2, EIO}});
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.message, "Cannot create file " + path_ + ".\n" + FailureCause(EIO)
                               + " Файл записывался на месте, и прежнее содержимое вернуть в него не удалось: он испорчен.");
}

}  // namespace
