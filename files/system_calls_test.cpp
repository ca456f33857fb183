/*
 * Exercises the fault seam on real files: planned failures land on the numbered calls, unplanned
 * calls reach the C library, every call is recorded, and a failed close still frees its
 * descriptor.
 */
#include "system_call_faults.h"
#include "system_calls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

TEST(SystemCalls, APlanFailsThePlannedCallsWithTheirErrorAndRecordsEveryCall)
{
    char folder[] = "/tmp/system-calls-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/file";

    // Places 1 and 3 are the first write and the posix_fallocate. The open, the second write, the
    // close, the unlink and the rename are all made for real.
    sys::FaultPlan plan({{1, ENOSPC}, {3, EIO}});
    const int fd = sys::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(sys::write(fd, "x", 1), -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(sys::write(fd, "x", 1), 1);
    EXPECT_EQ(sys::posix_fallocate(fd, 0, 1), EIO);  // as the call itself: the error, not errno
    EXPECT_EQ(sys::close(fd), 0);
    EXPECT_EQ(sys::unlink(path.c_str()), 0);
    EXPECT_EQ(sys::rename(path.c_str(), folder), -1);  // really made: the file is gone
    EXPECT_EQ(errno, ENOENT);

    using sys::Call;
    EXPECT_EQ(plan.Made(), (std::vector{Call::Open, Call::Write, Call::Write, Call::PosixFallocate, Call::Close,
                                        Call::Unlink, Call::Rename}));
    EXPECT_EQ(sys::NameOf(Call::PosixFallocate), "posix_fallocate");
    EXPECT_EQ(sys::NameOf(Call::Flock), "flock");
    ::rmdir(folder);
}

TEST(SystemCalls, AFailedCloseStillClosesTheDescriptor)
{
    int fd = -1;
    {
        sys::FaultPlan plan({{1, EIO}});
        fd = sys::open("/dev/null", O_RDONLY);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(sys::close(fd), -1);
        EXPECT_EQ(errno, EIO);
    }
    struct stat status {};
    // With the plan gone, fstat reaches the C library directly, and EBADF shows that the failed
    // close released the descriptor.
    EXPECT_EQ(sys::fstat(fd, &status), -1);
    EXPECT_EQ(errno, EBADF);
}

}  // namespace
