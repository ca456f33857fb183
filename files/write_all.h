#pragma once

#include <string_view>

// Writes all of `bytes` to the open file, however many calls it takes. False, with errno, when a
// call fails; a call that writes nothing fails as the system says it of a full disk (ENOSPC).
bool WriteAll(int fd, std::string_view bytes);
