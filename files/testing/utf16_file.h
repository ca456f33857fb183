#pragma once

#include <string>
#include <string_view>

enum class ByteOrder { LittleEndian, BigEndian };

// The text as an editor saves it as UTF-16: the byte-order mark, then two bytes a unit.
std::string Utf16File(std::u16string_view text, ByteOrder order);
// Each byte of an ASCII text as one UTF-16 unit.
std::u16string Widened(std::string_view ascii);
