#pragma once

#include <sys/stat.h>

#include <string>

// A slot's lock file in a folder held open by its descriptor, as an attempt to take it left it.
// A lock counts only while a running program holds it: one whose holder died holds nothing.
struct SlotLock {
    enum class State { Held, Free, Busy, NotOurs, Failed };
    State state = State::Failed;
    int fd = -1;
    int error = 0;
    struct stat held {};
};

// The lock named `name`, held when nobody else holds it. With `create`, a missing lock is made and
// opened for writing; without, it is only looked at, and a missing one means a free slot (`Free`).
// Its last holder may have removed the file meanwhile: only a lock on the file that still bears
// the name counts.
SlotLock LockSlot(int folder, const std::string& name, bool create);

// A lock taken only to look at or move a slot's file: it and its file go, unless it was free.
void ReleaseLock(int folder, const std::string& name, const SlotLock& lock);
