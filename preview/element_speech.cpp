/*
 * Builds the Russian phrases a screen reader speaks for preview elements: a name, a colour
 * description, a group name, and the colour dialog's subject and starting colour. SpokenName tries
 * the caption, then for a swatch the label in its row, then the hint with a place word from
 * kPlaces, then the parent's hint. SpokenDescription reads colours through the element's roles and
 * appends ReadabilityWarning's text. SpokenElement and SpokenColourSubject join a name to a phrase
 * whose first letter LowerFirst makes small.
 */
#include "element_speech.h"

#include "catalogue.h"
#include "readability.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Elements alike in caption, hint and colours, told apart by where they stand.
struct Place {
    // Compared with PreviewElement::name. An element not listed here gets no place word.
    std::string_view element;
    std::string_view words;
};
constexpr std::array kPlaces{
    Place{"Label22", "Internet"},
    Place{"Label38", "Java"},
    Place{"Label56", "Pictures"},
    Place{"Label13", "Рамка поп-апа слева"},
    Place{"Label12", "Рамка поп-апа справа"},
    Place{"Label2", "Рамка поп-апа сверху"},
    Place{"Label14", "Рамка поп-апа снизу"},
};

std::string_view PlaceOf(const PreviewElement& element)
{
    // The projection compares element.name with each Place::element, and the first match wins. For
    // no match, the result is an empty view, which SpokenName treats as having no place.
    const auto place = std::ranges::find(kPlaces, element.name, &Place::element);
    return place == kPlaces.end() ? std::string_view() : place->words;
}

std::string Trimmed(std::string_view text)
{
    // Only leading spaces and hyphens go, not trailing ones: " - Адрес" becomes "Адрес". Text made
    // only of those characters gives an empty string, so SpokenName moves on to its next source.
    const auto first = text.find_first_not_of(" -");
    if (first == std::string_view::npos)
        return {};
    std::string trimmed(text.substr(first));
    // A two-line label reads as one line: "A\nB" becomes "A B".
    std::ranges::replace(trimmed, '\n', ' ');
    return trimmed;
}

// The label beside a swatch, in the swatch's row of `other`.
const PreviewElement* LabelBeside(const PreviewModel& model, const PreviewElement& swatch)
{
    // The first label in model order with the same parent and exactly the same top wins. There is
    // no slack here, unlike the row grouping in keyboard order.
    for (const PreviewElement& element : model.Elements()) {
        if (element.parent == swatch.parent && element.kind == ElementKind::Label
            && element.bounds.top == swatch.bounds.top)
            return &element;
    }
    return nullptr;
}

bool InGroup(const PreviewElement& element, ColourRole role)
{
    // An element shows text or a border only if GroupOfRole maps its name and that role to some
    // group.
    return GroupOfRole(ElementRole{element.name, role}).has_value();
}

std::string Hex(TColor colour)
{
    // There is room for '#', six hex digits and the terminating null. Red 0x28, green 0x52 and
    // blue 0xaa print as "#2852aa".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
    return text;
}

// Captions and descriptions start with a capital; inside a line they do not. The Cyrillic capitals
// are two bytes of UTF-8: А-П D0 90-9F, whose small letters are D0 B0-BF, and Р-Я D0 A0-AF, D1 80-8F.
std::string LowerFirst(std::string text)
{
    // Text shorter than two bytes, or not starting with byte D0, is returned unchanged. That
    // includes Latin text and letters already small.
    if (text.size() < 2 || static_cast<unsigned char>(text[0]) != 0xD0)
        return text;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second >= 0x90 && second <= 0x9F) {
        // The lead byte stays the same: D0 91 becomes D0 B1.
        text[1] = static_cast<char>(second + 0x20);
    } else if (second >= 0xA0 && second <= 0xAF) {
        // The lead byte changes as well: D0 A3 becomes D1 83.
        text[0] = static_cast<char>(0xD1);
        text[1] = static_cast<char>(second - 0x20);
    }
    return text;
}

}  // namespace

std::string SpokenName(const PreviewModel& model, const PreviewElement& element)
{
    if (std::string caption = Trimmed(element.caption); !caption.empty())
        return caption;
    if (element.kind == ElementKind::Swatch) {
        if (const PreviewElement* label = LabelBeside(model, element))
            return Trimmed(label->caption);
    }
    const std::string_view place = PlaceOf(element);
    if (!element.hint.empty())
        return place.empty() ? element.hint : element.hint + " (" + std::string(place) + ")";
    if (!place.empty())
        return std::string(place);
    // This is the last resort, the parent's hint. It is empty when the parent is not found.
    const PreviewElement* screen = model.Find(element.parent);
    return screen ? screen->hint : std::string();
}

std::string SpokenDescription(const PreviewModel& model, const PreviewElement& element)
{
    // This decides both the opening word, "Фон" or "Цвет", and whether a font colour follows.
    const bool showsText = InGroup(element, ColourRole::FontColor);
    // A label that follows its screen is drawn on the screen's background.
    const PreviewElement* background = element.followsScreen ? model.Find(element.parent) : &element;
    // For example, with MenuBarBackground at 28 52 aa, Label1 starts "Фон #2852aa".
    std::string description = (showsText ? "Фон " : "Цвет ") + Hex(background->Colour(ColourRole::Color));
    if (showsText)
        description += ", шрифт " + Hex(element.Colour(ColourRole::FontColor));
    if (InGroup(element, ColourRole::ColorBorder))
        description += ", рамка " + Hex(element.Colour(ColourRole::ColorBorder));
    // The warning follows after ". ", giving e.g. "…, шрифт #808080. Плохо читается: …".
    if (const std::string warning = ReadabilityWarning(model, element); !warning.empty())
        description += ". " + warning;
    return description;
}

std::string SpokenGroupName(const PreviewElement& container, int screenNumber, int screenCount)
{
    if (container.kind != ElementKind::Screen)
        return container.hint.empty() ? Trimmed(container.caption) : container.hint;
    // The numbers are printed as given, without any range check.
    return container.hint + ", экран " + std::to_string(screenNumber) + " из " + std::to_string(screenCount);
}

std::string SpokenColourSubject(const PreviewElement& element, const PreviewModel& model, ColourGroup group,
                                std::string_view aspect)
{
    // With an aspect, "Фон" becomes "фон", giving "Кальк.: фон".
    if (!aspect.empty())
        return SpokenName(model, element) + ": " + LowerFirst(std::string(aspect));
    struct RoleWord {
        ColourRole role;
        const char* word;
    };
    static constexpr std::array kWords{
        RoleWord{ColourRole::FontColor, "шрифт"},
        RoleWord{ColourRole::ColorBorder, "рамка"},
    };
    // The font role is checked before the border role, and the first one that maps this element to
    // `group` supplies the word.
    const auto shown = std::ranges::find_if(kWords, [&](const RoleWord& row) {
        return GroupOfRole(ElementRole{element.name, row.role}) == group;
    });
    // If neither role matches, the word is "фон" for an element that shows text and "цвет"
    // otherwise.
    const char* word = shown != kWords.end() ? shown->word : InGroup(element, ColourRole::FontColor) ? "фон" : "цвет";
    return SpokenName(model, element) + ": " + word;
}

std::string SpokenColourStart(TColor start, TColor present)
{
    return "Начинается с последнего подтверждённого цвета " + Hex(start) + "; сейчас " + Hex(present);
}

std::string SpokenElement(const PreviewModel& model, const PreviewElement& element)
{
    // The description opens with a capital, "Фон" or "Цвет", which LowerFirst lowers to fit after
    // the colon.
    return SpokenName(model, element) + ": " + LowerFirst(SpokenDescription(model, element));
}
