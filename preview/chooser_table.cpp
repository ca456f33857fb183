/*
 * Holds the constant table of the preview's seven colour choosers. Each is a group box with a
 * question, the question's bounds and alignment, its option buttons, and a close button with its
 * handler name. Each option names a button, its caption, left position and width, the colour group
 * it picks and its click handler. Choosers returns the whole table, and FindChooserOption looks a
 * button up across all of its options.
 */
#include "chooser_table.h"

#include <array>

namespace {

using enum ColourGroup;

// Questions shared by choosers with similar options; GroupBox7 writes its own question out in
// place.
constexpr std::string_view kBackgroundTextOrUnderline = "Изменять цвет фона, шрифта\nили подчерка?";
constexpr std::string_view kBackgroundTextOrFrame = "Изменять цвет фона, шрифта\nили рамки?";
constexpr std::string_view kBackgroundOrText = "Изменять цвет фона или шрифта?";

// button          caption      left width group                   handler
constexpr std::array kMenuBarOptions = std::to_array<ChooserOption>({
    {"FlatButton13", "Шрифт",     8,   55, MenuBarText,            "FlatButton13Click"},
    {"FlatButton14", "Фон",       78,  55, MenuBarBackground,      "FlatButton14Click"},
    {"FlatButton22", "Подчерк",   146, 55, MenuBarUnderline,       "FlatButton22Click"},
});
constexpr std::array kSoftKeyOptions = std::to_array<ChooserOption>({
    {"FlatButton6",  "Шрифт",     16,  65, SoftKeyText,            "FlatButton6Click"},
    {"FlatButton7",  "Фон",       128, 65, SoftKeyBackground,      "FlatButton7Click"},
});
constexpr std::array kCursorOptions = std::to_array<ChooserOption>({
    {"FlatButton9",  "Шрифт",     8,   57, CursorText,             "FlatButton9Click"},
    {"FlatButton10", "Фон",       76,  57, CursorBackground,       "FlatButton10Click"},
    {"FlatButton11", "Рамка",     144, 57, CursorFrame,            "FlatButton11Click"},
});
constexpr std::array kPopupOptions = std::to_array<ChooserOption>({
    {"FlatButton2",  "Шрифт",     8,   49, PopupText,              "FlatButton2Click"},
    {"FlatButton3",  "Фон",       80,  49, PopupBackground,        "FlatButton3Click"},
    {"FlatButton4",  "Рамка",     152, 49, PopupFrame,             "FlatButton4Click"},
});
constexpr std::array kPopupTitleOptions = std::to_array<ChooserOption>({
    {"FlatButton16", "Шрифт",     8,   55, PopupTitleText,         "FlatButton16Click"},
    {"FlatButton17", "Фон",       78,  55, PopupTitleBackground,   "FlatButton17Click"},
    {"FlatButton21", "Подчерк",   146, 55, PopupTitleUnderline,    "FlatButton21Click"},
});
constexpr std::array kPopupCursorOptions = std::to_array<ChooserOption>({
    {"FlatButton19", "Шрифт",     24,  65, PopupCursorText,        "FlatButton19Click"},
    {"FlatButton20", "Фон",       120, 65, PopupCursorBackground,  "FlatButton20Click"},
});
// The icon chooser offers outline and background rather than text colour.
constexpr std::array kIconOptions = std::to_array<ChooserOption>({
    {"FlatButton36", "Окантовка", 16,  73, IconOutline,            "FlatButton36Click"},
    {"FlatButton37", "Фон",       120, 73, IconBackground,         "FlatButton37Click"},
});

// Named values for the alignment column of kChoosers; only GroupBox2 is left-aligned.
constexpr bool kCentred = true;
constexpr bool kLeftAligned = false;

// name        caption                  question                                       question bounds      alignment     options              close
constexpr std::array kChoosers = std::to_array<Chooser>({
    {"GroupBox1", "верхний менюбар",       kBackgroundTextOrUnderline,                     {11, 20, 178, 26}, kCentred,     kMenuBarOptions,     "FlatButton12", "FlatButton12Click"},
    {"GroupBox2", "Кнопки выбора",         kBackgroundOrText,                           {11, 28, 206, 13}, kLeftAligned, kSoftKeyOptions,     "FlatButton8",  "FlatButton8Click"},
    {"GroupBox3", "Курсор",                kBackgroundTextOrFrame,                        {11, 20, 178, 26}, kCentred,     kCursorOptions,      "FlatButton1",  "FlatButton1Click"},
    {"GroupBox4", "Поп-апы",               kBackgroundTextOrFrame,                        {15, 20, 178, 26}, kCentred,     kPopupOptions,       "FlatButton5",  "FlatButton5Click"},
    {"GroupBox5", "Заголовки поп-апов",    kBackgroundTextOrUnderline,                     {11, 20, 178, 26}, kCentred,     kPopupTitleOptions,  "FlatButton15", "FlatButton15Click"},
    {"GroupBox6", "Курсор внутри поп-апа", kBackgroundOrText,                           {11, 28, 206, 13}, kCentred,     kPopupCursorOptions, "FlatButton18", "FlatButton18Click"},
    {"GroupBox7", "Иконки",                "Изменять цвет окантовки\nили фона?",        {19, 20, 157, 26}, kCentred,     kIconOptions,        "FlatButton35", "FlatButton35Click"},
});

}  // namespace

// The span refers to a static constexpr array, so the span and pointers into it stay valid for the
// whole program.
std::span<const Chooser> Choosers()
{
    return kChoosers;
}

const ChooserOption* FindChooserOption(std::string_view button)
{
    // A linear search over the 18 options of the seven choosers; each button name appears once in
    // the table, so the first match is the only one.
    for (const Chooser& chooser : Choosers()) {
        for (const ChooserOption& option : chooser.options) {
            if (option.button == button)
                return &option;
        }
    }
    // Close buttons are not options, so their names give nullptr, as does any unknown name.
    return nullptr;
}
