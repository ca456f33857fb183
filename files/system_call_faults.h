#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Failures made on purpose in the calls of system_calls.h, for tests. While a plan is in force,
// the calls made through the seam are numbered from 0 in the order they are made and recorded;
// those at the planned places fail with the planned errno instead of being made. A test first runs
// an operation under an empty plan to learn its calls, then once for each call (or pair of calls)
// failing in turn.
namespace sys {

enum class Call {
    Open, OpenAt, Read, Write, Close, Fsync, Fstat, Stat, Lstat, FstatAt, Readlink, Access, Mkdir,
    Rename, RenameAt, Unlink, UnlinkAt, Fchmod, Fchown, Ftruncate, PosixFallocate, Flock, Lseek,
};

std::string_view NameOf(Call call);

class FaultPlan {
public:
    struct Fault {
        std::size_t at;  // the place of the call, counted from 0
        int error;       // the errno it fails with
    };

    // One plan at a time.
    explicit FaultPlan(std::vector<Fault> faults = {});
    FaultPlan(const FaultPlan&) = delete;
    FaultPlan& operator=(const FaultPlan&) = delete;
    ~FaultPlan();

    // The calls made so far, failed ones included.
    const std::vector<Call>& Made() const { return made_; }

    // The errno the next call fails with, 0 when it is to be made; records it.
    int Next(Call call);

private:
    std::vector<Fault> faults_;
    std::vector<Call> made_;
};

}  // namespace sys
