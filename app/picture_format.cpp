/*
 * Maps the suffix of an output name to Qt's format name through a fixed table, and words the error
 * for a name that matches none of them.
 */
#include "picture_format.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct PictureSuffix {
    std::string_view suffix;
    std::string_view format;
};
constexpr std::array kPictureSuffixes{
    PictureSuffix{".png", "png"},
    PictureSuffix{".jpg", "jpeg"},
    PictureSuffix{".jpeg", "jpeg"},
    PictureSuffix{".bmp", "bmp"},
    PictureSuffix{".ppm", "ppm"},
};

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, [](char a, char b) {
               // Only the name's character is lowered, so every suffix in the table must be
               // written in lower case; for "a.PNG" the tail ".PNG" becomes ".png" and matches.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

std::optional<std::string_view> PictureFormatOf(std::string_view outputName)
{
    for (const PictureSuffix& known : kPictureSuffixes) {
        if (EndsWithIgnoringCase(outputName, known.suffix))
            return known.format;
    }
    return std::nullopt;
}

std::string UnknownPictureFormatText(std::string_view outputName)
{
    return "неизвестный формат картинки «" + std::string(outputName) + "»: формат выбирается по расширению, одному из " +
           std::string(kPictureSuffixesText);
}
