#pragma once

#include "scheme_text.h"

#include <span>
#include <string_view>

// One of the eight schemes the editor carries; `model` is "M55" or "S55".
struct BuiltinScheme {
    std::string_view name;
    std::string_view model;
    const SchemeText& text;  // 66 lines: six header lines, then the 60 data lines
};

// The eight schemes in menu order: tin, lead, copper, classic, bronze, RODazaz, RUvozO, multifund.
std::span<const BuiltinScheme> BuiltinSchemes();

// Throws std::out_of_range for a name that is not one of the eight.
const BuiltinScheme& FindBuiltinScheme(std::string_view name);

inline constexpr int kBuiltinFirstDataLine = 6;
