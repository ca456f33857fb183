/*
 * Tests RecoverySlots in a state folder made by StateFolderFixture. The fixture tests open the
 * slots, act on them, then check the folder's names and the bytes of its files. The offer cases
 * leave one file under slot 3, as an editor that died would, and run TakeOver on it once for each
 * case.
 */
#include "recovery_slots.h"

#include "state_folder_fixture.h"
#include "test_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class RecoverySlotsTest : public StateFolderFixture {
protected:
    // The slots opened on the fixture's state folder, as Open would open them there.
    RecoverySlots Open() const { return OpenState<RecoverySlots>(); }
};

TEST_F(RecoverySlotsTest, KeepsTheBytesInTheSlotsFileBesideALockNamingTheProcess)
{
    RecoverySlots slots = Open();
    ASSERT_TRUE(slots.Keep("first"));
    ASSERT_TRUE(slots.Keep("second"));
    EXPECT_EQ(slots.Path(), InState("recovery-1.col"));
    EXPECT_EQ(TestFolder::Read(slots.Path()), "second");
    EXPECT_EQ(TestFolder::Read(InState("recovery-1.lock")), std::to_string(::getpid()) + "\n");
    // Exactly these two names: the slot taken is the first free one, and a Keep leaves no other
    // file behind.
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.col", "recovery-1.lock"));
    EXPECT_TRUE(slots.Remove());
    // Remove takes only the recovery file; the lock stays while the slot is held.
    EXPECT_THAT(StateNames(), ElementsAre("recovery-1.lock"));
}

// What the offer is given, and what becomes of the file after its answer.
struct OfferCase {
    const char* name;
    std::string bytes;
    bool taken;     // what the offer answers
    bool asked;     // whether it is asked at all
    bool setAside;  // the file is moved aside as damaged
};

class RecoverySlotsOfferTest : public RecoverySlotsTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(RecoverySlotsOfferTest, TakesOverWhatTheOfferTakesAndSetsAsideTheRest)
{
    const OfferCase& test = GetParam();
    // With 8 as the limit, "12345678" (8 bytes) is read and offered, while "123456789" (9 bytes)
    // is too large, so it is set aside as damaged without the offer being asked.
    constexpr std::size_t kMostBytes = 8;
    LeftByADeadEditor(3, test.bytes);
    // The file's modification time is what the offer must be given as the time the file was
    // written.
    struct stat left {};
    ASSERT_EQ(::stat(InState("recovery-3.col").c_str(), &left), 0);

    RecoverySlots slots = Open();
    std::vector<std::string> asked;
    const RecoverySlots::Found found = slots.TakeOver(kMostBytes, [&](const std::string& bytes, std::time_t written) {
        asked.push_back(bytes);
        EXPECT_EQ(written, left.st_mtime);
        return test.taken;
    });
    EXPECT_EQ(asked, test.asked ? std::vector<std::string>{test.bytes} : std::vector<std::string>{});
    if (test.setAside) {
        ASSERT_EQ(found.setAside.size(), 1U);
        EXPECT_THAT(std::filesystem::path(found.setAside.front()).filename().string(), StartsWith("damaged-"));
        EXPECT_EQ(TestFolder::Read(found.setAside.front()), test.bytes);
    } else {
        EXPECT_THAT(found.setAside, IsEmpty());
    }
    // Taken over, the bytes are this slot's: Remove answers for them.
    EXPECT_EQ(slots.HeldSince().has_value(), !test.setAside);
    if (!test.setAside) {
        EXPECT_EQ(TestFolder::Read(slots.Path()), test.bytes);
    }
    EXPECT_TRUE(slots.Remove());
    // Slot 3's name is empty in each case: a file taken over was renamed to this slot's file and
    // then removed with it, and a damaged one was renamed aside.
    EXPECT_FALSE(std::filesystem::exists(InState("recovery-3.col")));
}

INSTANTIATE_TEST_SUITE_P(
    Offers, RecoverySlotsOfferTest,
    testing::Values(OfferCase{"Taken", "colours", true, true, false},
                    OfferCase{"TurnedDown", "damaged", false, true, true},
                    OfferCase{"AsLargeAsAllowed", "12345678", true, true, false},
                    OfferCase{"TooLargeIsNeverRead", "123456789", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecoverySlotsOpen, AStateFolderThatCannotBeMadeSaysWhy)
{
    const TestFolder folder;
    const std::string inTheWay = folder.Write("plain", "a file where the folder would be");
    RecoverySlots::Trouble trouble;
    EXPECT_FALSE(RecoverySlots::Open(inTheWay + "/col-editor", trouble));
    // The plain file in the path's way makes making the folder fail with ENOTDIR, which is
    // reported as failing on the folder.
    EXPECT_EQ(trouble.error, ENOTDIR);
    EXPECT_EQ(trouble.on, FailedOn::Folder);
}


}  // namespace
