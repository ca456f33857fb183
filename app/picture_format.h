#pragma once

#include <optional>
#include <string>
#include <string_view>

// The formats --render writes, chosen by the output's suffix, whatever its case: those Debian's Qt
// writes without plugins of its own. Qt's name of the format ("png", "jpeg", "bmp", "ppm").
std::optional<std::string_view> PictureFormatOf(std::string_view outputName);

// The suffixes, as the help lists them.
inline constexpr std::string_view kPictureSuffixesText = ".png, .jpg, .jpeg, .bmp, .ppm";

// Why `outputName` gets no picture.
std::string UnknownPictureFormatText(std::string_view outputName);
