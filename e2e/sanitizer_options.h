#pragma once

#include "account.h"

#include <QProcessEnvironment>
#include <QString>

// What the sanitizer build's tests tell the sanitizers (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS),
// for a program run as `account`: each file they name (the suppressions of the system's own
// leaks) copied into `folder`, which the account owns, and named there. The checkout may lie where
// only the tester can read, as in root's home, and a sanitizer that cannot read its file ends the
// program with status 1 at its exit. Throws std::runtime_error naming a file the account cannot read.
QProcessEnvironment SanitizerOptions(const QString& folder, const Account& account);
