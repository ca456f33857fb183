#pragma once

#include "colour_group.h"
#include "scheme_colours.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// Where the user looks and aims, in the main window's client area. A screen's children sit inside
// its 1-pixel frame: a child at (x, y) of the screen at (left, top) shows at (left + 1 + x, top + 1 + y).
// Points on a face keep clear of captions, frames and edges.
namespace WindowPoints {

// The title button "Файл" (4, 3, 40 x 17).
inline constexpr QPoint kFileButton{24, 11};
// The title button "X" (592, 4, 17 x 17).
inline constexpr QPoint kCloseButton{600, 12};
// A point of the title strip between its buttons, where the window is grabbed to move it.
inline constexpr QPoint kTitleStripBlank{300, 12};

// The file menu `mfile1` (8, 20): items 65 x 17, one below the other.
inline constexpr QPoint kNewItem{40, 28};
inline constexpr QPoint kOpenItem{40, 44};
inline constexpr QPoint kSaveItem{40, 60};
// The face of "Выход", left of its caption: shell blue only while the menu is open.
inline constexpr QPoint kFileMenuFace{11, 76};
inline constexpr QPoint kExitItem{40, 76};

// The submenu `mfile2` (72, 20) of the built-in schemes, and a point of its face left of "copper".
struct SchemeItem {
    std::string_view scheme;
    QPoint point;
};
inline constexpr std::array kSchemeItems{
    SchemeItem{"tin", {104, 44}},     SchemeItem{"lead", {104, 60}},   SchemeItem{"copper", {104, 76}},
    SchemeItem{"classic", {104, 92}}, SchemeItem{"bronze", {104, 108}}, SchemeItem{"RODazaz", {104, 140}},
    SchemeItem{"RUvozO", {104, 156}}, SchemeItem{"multifund", {104, 172}},
};
inline constexpr QPoint kSubmenuFace{76, 76};

// The submenu's item of a built-in scheme. Throws std::invalid_argument for a name that is none.
inline QPoint SchemeItemPoint(std::string_view scheme)
{
    const auto item = std::ranges::find(kSchemeItems, scheme, &SchemeItem::scheme);
    if (item == kSchemeItems.end())
        throw std::invalid_argument("no menu item for " + std::string(scheme));
    return item->point;
}

// The name prompt `mfile3` (72, 48): the edit `FlatEdit1` (8, 16), "OK" `FlatButton38` (152, 16),
// and a point of its face below the edit.
inline constexpr QPoint kNameEdit{148, 73};
inline constexpr QPoint kNameOk{236, 73};
inline constexpr QPoint kNamePromptFace{172, 86};

// The colour of the menus' and the prompt's faces: red 10, green 36, blue 106.
inline const QColor kShellBlue{10, 36, 106};

// Points of the preview that show one colour group each.
struct Sample {
    std::string_view what;
    QPoint point;
    ColourGroup group;
};
inline constexpr std::array kSamples{
    Sample{"Panel1, bare screen", {69, 61}, ColourGroup::WorkspaceBackground},
    Sample{"Panel2, bare screen", {69, 223}, ColourGroup::WorkspaceBackground},
    Sample{"button1, left soft key", {11, 131}, ColourGroup::SoftKeyBackground},
    Sample{"Label6, menu cursor", {143, 197}, ColourGroup::CursorBackground},
    Sample{"popap, pop-up", {242, 112}, ColourGroup::PopupBackground},
    Sample{"FlatProgressBar1, swatch", {418, 64}, ColourGroup::OtherPhone},
};

// Whether the sample points cannot tell these colours apart.
inline bool LookAlike(const SchemeColours& one, const SchemeColours& other)
{
    return std::ranges::all_of(kSamples, [&](const Sample& sample) { return one.Of(sample.group) == other.Of(sample.group); });
}

// A click here opens the colour dialog for `WorkspaceBackground`.
inline constexpr QPoint kScreenBackground = kSamples[0].point;

// The main window's right border strip: a click there does nothing but give the window the keyboard.
// Not the title strip, whose press asks the desktop to move the window.
inline constexpr QPoint kRightBorder{614, 200};

// "О программе" (464, 3, 89 x 17) in the main window's title strip.
inline constexpr QPoint kAboutButton{508, 11};
// "О программе" and the next title button on the keyboard's way round, "_", whole.
inline constexpr QRect kAboutButtonBounds{464, 3, 89, 17};
inline constexpr QRect kMinimiseButtonBounds{568, 4, 17, 17};

// The clock `vremya` on the standby screen `Panel1` (8, 40), and the room to the screen's right
// frame that a longer time takes.
inline constexpr QRect kClock{81, 113, 47, 13};

// The two windows' sizes, by which the user tells them from the dialogs.
inline constexpr QSize kMainWindowSize{616, 378};
inline constexpr QSize kAboutWindowSize{410, 211};

// In the about window: its bare part between the two handsets, above the web button's row.
inline constexpr QPoint kAboutBareWindow{200, 100};

// On the screen, off the windows, where the pointer rests between steps, so that no hint pops up
// over the picture.
inline constexpr QPoint kRestingPlace{1000, 740};

} // namespace WindowPoints
