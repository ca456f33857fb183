#pragma once

// The files' test support serves the scheme tests as well: their folders, their UTF-16 texts,
// their tables.
#include "table_row_names.h"
#include "test_folder.h"
#include "utf16_file.h"

#include <functional>
#include <string>

// The message of the CommandError the call throws, or "no error".
std::string CommandErrorMessage(const std::function<void()>& call);
