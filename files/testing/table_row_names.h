#pragma once

#include <ostream>
#include <string_view>

// Table rows print as their name when a case fails.
template <typename Case>
    requires requires(const Case& row) { std::string_view(row.name); }
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}
