#pragma once

#include "test_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A name that leads to something other than a regular file, made in the test folder; a reason to
// skip (kCannotHere) when it cannot be made here.
struct NotARegularFileCase {
    std::string_view what;
    std::string_view name;  // the name saved to
    std::function<std::string(const TestFolder&)> make;

    friend void PrintTo(const NotARegularFileCase& test, std::ostream* out) { *out << test.what; }
};

// A pipe, a device node, a link to one, a folder.
extern const std::array<NotARegularFileCase, 4> kNotRegularFiles;

// A case's name as a test's name: its letters and digits.
std::string NotARegularFileTestName(const testing::TestParamInfo<NotARegularFileCase>& info);

// Each name in the folder with the kind of file it stands for, a link not followed; sorted.
std::vector<std::string> KindsIn(const TestFolder& folder);
