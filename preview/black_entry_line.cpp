/*
 * Recognises a scheme text by comparing its lines, untrimmed, with the two exact spellings of the
 * black entry.
 */
#include "black_entry_line.h"

#include <algorithm>

namespace {

constexpr std::string_view kPaddedBlack = "000 000 000 100";
constexpr std::string_view kPlainBlack = "0 0 0 100";

}  // namespace

bool IsBlackEntryLine(std::string_view line)
{
    return line == kPaddedBlack || line == kPlainBlack;
}

bool IsSchemeText(const SchemeText& text)
{
    return std::ranges::any_of(text, IsBlackEntryLine);
}
