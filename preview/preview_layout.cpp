/*
 * Holds the fixed description of every element in the preview window and turns one row of it into
 * a start colour set. The table lists the six mock-up screens and the `other` panel, each directly
 * followed by its children. Each row gives bounds relative to the parent, a caption, a text style,
 * sizing, a start background and a hint. PreviewLayout hands the table out as a read-only span.
 * InitialColours takes one row and its parent's colour, resolves a following background to that
 * colour, and fills only the colour roles the row's kind uses, leaving the rest zero.
 */
#include "preview_layout.h"

#include <array>
#include <initializer_list>

namespace {

using enum ElementKind;

// Used by rows without a caption. It holds the same values as k11 and the TextStyle defaults, and
// differs only in name.
constexpr TextStyle kNoText{};
// The styles combine the two pixel heights with bold and centred. Soft keys use k13BoldCentred;
// the other captions are mostly left-aligned.
constexpr TextStyle k11{11, false, false};
constexpr TextStyle k11Bold{11, true, false};
constexpr TextStyle k11BoldCentred{11, true, true};
constexpr TextStyle k13{13, false, false};
constexpr TextStyle k13Bold{13, true, false};
constexpr TextStyle k13BoldCentred{13, true, true};

// Stored as autoSize. The kAuto rows (operator, data, vremya, sec and the three menu texts of
// Panel6) have a width and height that follow the caption instead of staying as listed.
constexpr bool kAuto = true;
constexpr bool kFixed = false;

// Start colours; every group role is replaced before the window is first drawn.
constexpr std::optional<TColor> kFollows = std::nullopt;
// InitialColours ignores the background of a Picture, so this zero only fills the column; value_or
// still hands it over as face.
constexpr TColor kNoColours = 0;  // pictures have no colour roles
// Start face of all six screens and of the menu items Label7 and Label9.
constexpr TColor kFace = kDesktopButtonFace;
// Start background of every soft-key label, the buttonN rows.
constexpr TColor kSoftKeyStart = 0x008080;
// Used by the pop-up `popap`, the cursor Label6 and the pop-up title Label15.
constexpr TColor kPopupFaceStart = 0x95B8FF;
// Fills the four 1-pixel frame lines of the pop-up drawn in Panel5 (Label2, Label12, Label13,
// Label14). Through InitialColours it also sets the border, highlight and shadow of every flat
// button.
constexpr TColor kPopupFrameStart = 0x0080FF;
// Used only by Label16, the pop-up cursor row.
constexpr TColor kPopupCursorStart = 0x5E92FF;
// Fill of the body and tab rows of the three icons of Panel6.
constexpr TColor kIconStart = 0xFFFFFF;
// Used by every 1-pixel line: line1, line2, the icon outlines, the pop-up title underline Label21,
// the scroll bar and its thumb.
constexpr TColor kLineStart = 0;
// Fill of all twelve swatches. kSwatchEdge goes only to their highlight and shadow roles.
constexpr TColor kSwatchStart = 0xF0CAA6;
constexpr TColor kSwatchEdge = 0;

// An empty hint makes HintOf fall back to the parent's hint. Children of `other` fall back to an
// empty hint too, because `other` has none, and the hint cases expect exactly that.
constexpr std::string_view kNoHint;
// Each hint is shared by every row with that role and must match the test strings exactly. This
// one sits on Panel1, Panel4, Panel2 and Panel5, and their hintless children show it as well.
constexpr std::string_view kWorkspaceHint = "Изменить цвет фона рабочего пространства внутри приложений";
// Hint of Panel6 and Panel3, so it is also what their hintless children show, such as the icon
// tabs and Label58.
constexpr std::string_view kInnerMenuHint = "Изменить цвет фона внутреннего меню";
// Shared by all twelve soft-key labels.
constexpr std::string_view kSoftKeyHint = "Изменить цвет шрифта или фон кнопок выбора";
// Shared by operator, data and vremya on the first screen.
constexpr std::string_view kStandbyHint = "Изменить цвет надписей главного экрана";
constexpr std::string_view kAppTextHint =
    "Изменить цвет шрифта некоторых внутренних приложений (будильник, секундомер, таймер и т.д.)";
// Shared by Label1 and Label3, the title bars of Panel2 and Panel3.
constexpr std::string_view kMenuBarHint = "Изменить цвет шрифта, фона или подчерка верхнего меню-бара";
constexpr std::string_view kMenuNumberHint = "Изменить цвет шрифта номеров пунктов меню в верхнем менюбаре";
// Shared by the two unhighlighted menu items, Label7 and Label9.
constexpr std::string_view kMenuItemHint = "Изменить цвет шрифта пунктов меню, неподсвеченных курсором";
constexpr std::string_view kScrollLineHint = "Изменить цвет вертикальной пунктирной линии скролл-бара";
constexpr std::string_view kScrollThumbHint = "Изменить цвет ползунка на вертикальном скролл-баре";
constexpr std::string_view kCursorHint = "Изменить цвет шрифта внутри курсора, фон курсора или рамку курсора";
// Used by `popap` in Panel4 and by items Label17 and Label18 of the Panel5 pop-up. Label16, the
// pop-up cursor, has no hint and shows Panel5's.
constexpr std::string_view kPopupHint = "Изменить цвет шрифта, фона или рамки поп-апа";
constexpr std::string_view kPopupTitleHint = "Изменить цвет шрифта, фона или подчерка заголовков поп-апов";
// Only on the icon bodies Label22, Label38 and Label56; tabs and outlines show Panel6's hint.
constexpr std::string_view kIconHint = "Изменить цвет фона или окантовку иконок";

// The three icons of `Panel6` are one drawing at tops 17, 41 and 65: the second and third rows
// of each part are the first moved down by 24 and 48 pixels.
constexpr std::array kLayout = std::to_array<LayoutRow>({
    // name              kind        parent    bounds               caption               text             size    background         hint
    {"Panel1",           Screen,     "",       {8, 40, 121, 105},   "",                   kNoText,         kFixed, kFace,             kWorkspaceHint},
    {"button1",          Label,      "Panel1", {0, 88, 57, 15},     "Кальк.",             k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"button2",          Label,      "Panel1", {64, 87, 57, 16},    "Меню",               k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"operator",         Label,      "Panel1", {32, 32, 53, 13},    "BEELINE",            k11Bold,         kAuto,  kFollows,          kStandbyHint},
    {"data",             Label,      "Panel1", {0, 72, 21, 13},     "data",               k11,             kAuto,  kFollows,          kStandbyHint},
    {"vremya",           Label,      "Panel1", {72, 72, 34, 13},    "vremya",             k11,             kAuto,  kFollows,          kStandbyHint},
    {"Image1",           Picture,    "Panel1", {90, 6, 25, 7},      "",                   kNoText,         kFixed, kNoColours,        kNoHint},
    {"Image2",           Picture,    "Panel1", {4, 6, 28, 7},       "",                   kNoText,         kFixed, kNoColours,        kNoHint},

    {"Panel4",           Screen,     "",       {136, 40, 121, 105}, "",                   kNoText,         kFixed, kFace,             kWorkspaceHint},
    {"buttons7",         Label,      "Panel4", {0, 88, 57, 15},     "Нет",                k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"buttons8",         Label,      "Panel4", {62, 87, 57, 16},    "Да",                 k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"popap",            FlatButton, "Panel4", {7, 13, 105, 65},    "Сохранить",          k11BoldCentred,  kFixed, kPopupFaceStart,   kPopupHint},

    {"Panel6",           Screen,     "",       {264, 40, 121, 105}, "",                   kNoText,         kFixed, kFace,             kInnerMenuHint},
    {"Label57",          Label,      "Panel6", {7, 65, 10, 6},      "",                   kNoText,         kFixed, kIconStart,        kNoHint},
    {"Label56",          Label,      "Panel6", {6, 68, 17, 11},     "",                   kNoText,         kFixed, kIconStart,        kIconHint},
    {"Label39",          Label,      "Panel6", {7, 41, 10, 6},      "",                   kNoText,         kFixed, kIconStart,        kNoHint},
    {"Label38",          Label,      "Panel6", {6, 44, 17, 11},     "",                   kNoText,         kFixed, kIconStart,        kIconHint},
    {"Label22",          Label,      "Panel6", {6, 20, 17, 11},     "",                   kNoText,         kFixed, kIconStart,        kIconHint},
    {"Label23",          Label,      "Panel6", {7, 17, 10, 6},      "",                   kNoText,         kFixed, kIconStart,        kNoHint},
    {"buttons11",        Label,      "Panel6", {0, 87, 57, 16},     "Открыт.",            k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"buttons12",        Label,      "Panel6", {62, 87, 57, 16},    "Опции",              k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"Label24",          Label,      "Panel6", {22, 20, 1, 11},     "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label25",          Label,      "Panel6", {6, 31, 17, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label26",          Label,      "Panel6", {6, 20, 1, 11},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label27",          Label,      "Panel6", {17, 19, 6, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label28",          Label,      "Panel6", {17, 17, 1, 2},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label29",          Label,      "Panel6", {7, 17, 10, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label30",          Label,      "Panel6", {7, 18, 1, 3},       "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label31",          Label,      "Panel6", {6, 55, 17, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label32",          Label,      "Panel6", {22, 44, 1, 11},     "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label33",          Label,      "Panel6", {17, 43, 6, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label34",          Label,      "Panel6", {17, 41, 1, 2},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label35",          Label,      "Panel6", {7, 41, 10, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label36",          Label,      "Panel6", {7, 42, 1, 3},       "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label37",          Label,      "Panel6", {6, 44, 1, 11},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label49",          Label,      "Panel6", {6, 79, 17, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label50",          Label,      "Panel6", {22, 68, 1, 11},     "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label51",          Label,      "Panel6", {17, 67, 6, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label52",          Label,      "Panel6", {17, 65, 1, 2},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label53",          Label,      "Panel6", {7, 65, 10, 1},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label54",          Label,      "Panel6", {7, 66, 1, 3},       "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label55",          Label,      "Panel6", {6, 68, 1, 11},      "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label58",          Label,      "Panel6", {26, 17, 43, 16},    "Internet",           k13,             kAuto,  kFollows,          kNoHint},
    {"Label59",          Label,      "Panel6", {26, 41, 30, 16},    "Java",               k13,             kAuto,  kFollows,          kNoHint},
    {"Label60",          Label,      "Panel6", {26, 64, 48, 16},    "Pictures",           k13,             kAuto,  kFollows,          kNoHint},

    {"Panel2",           Screen,     "",       {8, 152, 121, 105},  "",                   kNoText,         kFixed, kFace,             kWorkspaceHint},
    {"buttons3",         Label,      "Panel2", {0, 87, 57, 16},     "Начать",             k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"buttons4",         Label,      "Panel2", {62, 87, 57, 16},    "Опции",              k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"sec",              Label,      "Panel2", {16, 40, 85, 16},    "00:00:00:000",       k13Bold,         kAuto,  kFollows,          kAppTextHint},
    {"Label1",           Label,      "Panel2", {0, 0, 121, 14},     "    Секундомер",     k11Bold,         kFixed, kFollows,          kMenuBarHint},
    {"line1",            Label,      "Panel2", {0, 14, 119, 1},     "",                   kNoText,         kFixed, kLineStart,        kNoHint},

    {"Panel3",           Screen,     "",       {136, 152, 121, 105}, "",                  kNoText,         kFixed, kFace,             kInnerMenuHint},
    {"buttons5",         Label,      "Panel3", {0, 87, 57, 16},     "",                   k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"buttons6",         Label,      "Panel3", {62, 87, 57, 16},    "Выбор",              k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"Label3",           Label,      "Panel3", {-2, 0, 91, 14},     "    Сообщения",      k11Bold,         kFixed, kFollows,          kMenuBarHint},
    {"Label4",           Label,      "Panel3", {88, 0, 33, 14},     "5-1",                k11BoldCentred,  kFixed, kFollows,          kMenuNumberHint},
    {"Label7",           Label,      "Panel3", {0, 20, 113, 17},    "    Новое SMS",      k13,             kFixed, kFace,             kMenuItemHint},
    {"line2",            Label,      "Panel3", {0, 14, 119, 1},     "",                   kNoText,         kFixed, kLineStart,        kNoHint},
    {"Label9",           Label,      "Panel3", {-2, 52, 115, 17},   "     Новое письмо",  k13,             kFixed, kFace,             kMenuItemHint},
    {"scrollbar",        Label,      "Panel3", {116, 16, 1, 71},    "",                   kNoText,         kFixed, kLineStart,        kScrollLineHint},
    {"polzynok",         Label,      "Panel3", {113, 22, 5, 9},     "",                   kNoText,         kFixed, kLineStart,        kScrollThumbHint},
    {"Label6",           FlatButton, "Panel3", {1, 36, 110, 17},    "Новое MMS",          k13BoldCentred,  kFixed, kPopupFaceStart,   kCursorHint},

    {"Panel5",           Screen,     "",       {264, 152, 121, 105}, "",                  kNoText,         kFixed, kFace,             kWorkspaceHint},
    {"buttons9",         Label,      "Panel5", {0, 87, 57, 16},     "",                   k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"buttons10",        Label,      "Panel5", {62, 87, 57, 16},    "Выбор",              k13BoldCentred,  kFixed, kSoftKeyStart,     kSoftKeyHint},
    {"Label13",          Label,      "Panel5", {6, 15, 1, 68},      "",                   kNoText,         kFixed, kPopupFrameStart,  kNoHint},
    {"Label14",          Label,      "Panel5", {7, 82, 105, 1},     "",                   kNoText,         kFixed, kPopupFrameStart,  kNoHint},
    {"Label12",          Label,      "Panel5", {111, 15, 1, 68},    "",                   kNoText,         kFixed, kPopupFrameStart,  kNoHint},
    {"Label2",           Label,      "Panel5", {7, 15, 105, 1},     "",                   kNoText,         kFixed, kPopupFrameStart,  kNoHint},
    {"Label15",          Label,      "Panel5", {7, 16, 104, 13},    " Опции",             k11Bold,         kFixed, kPopupFaceStart,   kPopupTitleHint},
    {"Label16",          Label,      "Panel5", {7, 30, 104, 17},    "Сохранить",          k13Bold,         kFixed, kPopupCursorStart, kNoHint},
    {"Label17",          Label,      "Panel5", {7, 46, 104, 16},    "Сброс",              k13,             kFixed, kFollows,          kPopupHint},
    {"Label18",          Label,      "Panel5", {7, 62, 104, 20},    "Спис. секун.",       k13,             kFixed, kFollows,          kPopupHint},
    {"Label21",          Label,      "Panel5", {7, 29, 105, 1},     "",                   kNoText,         kFixed, kLineStart,        kNoHint},

    // The labels' sizes are ours: wide enough for the longest text, one line or two.
    {"other",            Panel,      "",       {400, 32, 209, 329}, "Остальное",          k11Bold,         kFixed, kMainWindowColour, kNoHint},
    {"FlatProgressBar1", Swatch,     "other",  {8, 24, 21, 16},     "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label44",          Label,      "other",  {32, 24, 169, 13},   "-Телефон",           k11Bold,         kFixed, kFollows,          kNoHint},
    {"FlatProgressBar2", Swatch,     "other",  {8, 48, 21, 16},     "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label45",          Label,      "other",  {32, 48, 169, 13},   "- Адрес",            k11Bold,         kFixed, kFollows,          kNoHint},
    {"FlatProgressBar3", Swatch,     "other",  {8, 72, 21, 16},     "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label46",          Label,      "other",  {32, 72, 169, 13},   "- E-mail",           k11Bold,         kFixed, kFollows,          kNoHint},
    {"FlatProgressBar4", Swatch,     "other",  {8, 96, 21, 16},     "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label47",          Label,      "other",  {32, 96, 169, 13},   "- Тень под курсором", k11Bold,        kFixed, kFollows,          kNoHint},
    {"FlatProgressBar5", Swatch,     "other",  {8, 120, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label48",          Label,      "other",  {32, 120, 169, 26},  "- Окантовка символов на\nглавном экране", k11Bold, kFixed, kFollows, kNoHint},
    {"FlatProgressBar6", Swatch,     "other",  {8, 152, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label61",          Label,      "other",  {32, 152, 169, 13},  "- Тень поп-апа",     k11Bold,         kFixed, kFollows,          kNoHint},
    {"FlatProgressBar7", Swatch,     "other",  {8, 176, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label62",          Label,      "other",  {32, 176, 169, 13},  "- Углы рамки иконки", k11Bold,        kFixed, kFollows,          kNoHint},
    {"FlatProgressBar8", Swatch,     "other",  {8, 200, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label63",          Label,      "other",  {32, 200, 169, 13},  "- Поля дней календаря", k11Bold,      kFixed, kFollows,          kNoHint},
    {"FlatProgressBar9", Swatch,     "other",  {8, 224, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label64",          Label,      "other",  {32, 224, 169, 13},  "- Шрифт цифр календаря", k11Bold,     kFixed, kFollows,          kNoHint},
    {"FlatProgressBar10", Swatch,    "other",  {8, 248, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label65",          Label,      "other",  {32, 248, 169, 26},  "- Шрифт названия полей\nадресной книги", k11Bold, kFixed, kFollows, kNoHint},
    {"FlatProgressBar11", Swatch,    "other",  {8, 280, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label66",          Label,      "other",  {32, 280, 169, 13},  "- Шрифт вводимых символов", k11Bold,  kFixed, kFollows,          kNoHint},
    {"FlatProgressBar12", Swatch,    "other",  {8, 304, 21, 16},    "",                   kNoText,         kFixed, kSwatchStart,      kNoHint},
    {"Label67",          Label,      "other",  {32, 304, 169, 13},  "- Фон главного меню", k11Bold,        kFixed, kFollows,          kNoHint},
});

}  // namespace

// The span views a static table, so it stays valid for the whole run. Screens sit on a 128-pixel
// grid: lefts 8, 136 and 264, tops 40 and 152, each 121 x 105. That leaves a 7-pixel gap, as
// between x 129 and 135. `other` sits at (400, 32). Children may start at left -2 (Label3,
// Label9); the hit test clips them to the parent's inside. The hit-test cases expect a later row
// of a parent to lie above an earlier one. Icon 1 lists its tab Label23 after its body Label22;
// icons 2 and 3 list the body last.
std::span<const LayoutRow> PreviewLayout()
{
    return kLayout;
}

// parentColour is read only when the row's background is empty (kFollows). For example, `operator`
// follows, so its Color becomes parentColour, while button1 gets kSoftKeyStart whatever the
// parent's colour is.
std::array<TColor, kColourRoleCount> InitialColours(const LayoutRow& row, TColor parentColour)
{
    // Zero-filled, so every role a kind does not set below stays 0.
    std::array<TColor, kColourRoleCount> colours{};
    // Writes one colour into each listed role; a later call overwrites an earlier one for the same
    // role.
    const auto set = [&colours](std::initializer_list<ColourRole> roles, TColor colour) {
        for (ColourRole role : roles)
            colours[static_cast<int>(role)] = colour;
    };
    // Resolves a following row to its parent's colour; every other row keeps its own start
    // background.
    const TColor face = row.background.value_or(parentColour);
    set({ColourRole::FontColor}, kDesktopWindowText);
    // There is no default case, so a kind outside these cases returns with only FontColor set.
    switch (row.kind) {
    // Screens and `other` both keep their frame in ColorBorder. Screens take kDesktopWindowFrame,
    // and `other` takes kNavy.
    case Screen:
        set({ColourRole::Color}, face);
        set({ColourRole::ColorBorder}, kDesktopWindowFrame);
        break;
    case Panel:
        set({ColourRole::Color}, face);
        set({ColourRole::ColorBorder}, kNavy);
        break;
    // The normal, focused and pressed fills all start equal to face. The three edge roles share
    // the pop-up frame colour.
    case FlatButton:
        set({ColourRole::Color, ColourRole::ColorFocused, ColourRole::ColorDown}, face);
        set({ColourRole::ColorBorder, ColourRole::ColorHighLight, ColourRole::ColorShadow}, kPopupFrameStart);
        break;
    // A swatch shows its colour in Color, with both edges drawn in kSwatchEdge.
    case Swatch:
        set({ColourRole::Color}, face);
        set({ColourRole::ColorHighLight, ColourRole::ColorShadow}, kSwatchEdge);
        break;
    // 1-pixel lines are Labels too, so their whole visible stroke is this Color.
    case Label:
        set({ColourRole::Color}, face);
        break;
    // Pictures keep only FontColor; their background column is never used.
    case Picture:
        break;
    }
    return colours;
}
