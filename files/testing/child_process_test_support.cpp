/*
 * Runs test code in a forked child that sends back a verdict string through a pipe. The parent
 * reads until end of file, then reaps the child. The verdict counts only if the child exited with
 * status 0.
 */
#include "child_process_test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

std::string InAChildProcess(const std::function<std::string()>& run)
{
    std::array<int, 2> verdictPipe{};
    if (::pipe(verdictPipe.data()) != 0)
        return "no pipe to the child";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child process";
    // _exit ends the child without running the atexit handlers and static destructors inherited
    // from the parent.
    if (child == 0) {
        ::close(verdictPipe[0]);
        const std::string verdict = run();
        (void)!::write(verdictPipe[1], verdict.data(), verdict.size());
        ::_exit(0);
    }
    ::close(verdictPipe[1]);
    std::string verdict;
    std::array<char, 256> buffer{};
    // End of file arrives only because the parent closed its own write end above. A verdict may
    // span several reads.
    for (ssize_t got; (got = ::read(verdictPipe[0], buffer.data(), buffer.size())) > 0;)
        verdict.append(buffer.data(), static_cast<std::size_t>(got));
    ::close(verdictPipe[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child process failed";
    return verdict;
}

bool BecomeNobody()
{
    if (::geteuid() != 0)
        return true;
    // Groups are dropped before the user id, because once the process runs as nobody it can no
    // longer change its groups.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0
        && ::setresuid(kNobody, kNobody, kNobody) == 0;
}

std::string MountASmallDisk(const std::string& mountPoint)
{
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        return std::string(kCannotHere) + "a small tmpfs cannot be mounted here: " + std::strerror(errno);
    return {};
}

void FillDisk(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::array<char, 4096> block{};
    // Writes 4096-byte blocks until a write fails, as it does once the disk is full. If the open
    // failed, nothing is written.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}
