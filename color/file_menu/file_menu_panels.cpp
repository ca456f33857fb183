/*
 * Builds the two hidden drop-down panels of the file menu from constant tables, where each row
 * gives an object name, a caption and a top offset inside the panel. Every item is a FlatButton of
 * one fixed size, parented to its panel and placed at its row's offset. The scheme table is used
 * twice: its click handler names give the submenu items their object names through ElementOf, and
 * SchemeItems hands the same rows to the menu so that each item can be bound to its scheme.
 * Showing the panels is left to the caller.
 */
#include "file_menu_panels.h"

#include "flat_button.h"
#include "flat_panel.h"
#include "from_tcolor.h"
#include "palette_colour.h"
#include "shell_colours.h"
#include "window_font.h"

#include <QLabel>

#include <array>

namespace {

// QRect's right edge is left + width - 1, so the menu's right column is x 72, and the submenu
// starts on that same column: their frames overlap by one pixel.
constexpr QRect kFileMenuBounds(8, 20, 65, 66);
constexpr QRect kSubmenuBounds(72, 20, 65, 161);
// Rows are 16 apart but items are 17 high, so each item's bottom row is the next item's top row;
// the last file menu item, at 48, ends at 65, inside the menu's 66.
constexpr QSize kItemSize(65, 17);
constexpr int kHeadingLeft = 20;

struct CaptionRow {
    const char* name;
    const char* caption;
    int top;
};

constexpr std::array kFileMenuItems{
    CaptionRow{"FlatButton26", "Новое    >>", 0},
    CaptionRow{"FlatButton32", "Открыть", 16},
    CaptionRow{"FlatButton34", "Сохранить", 32},
    CaptionRow{"FlatButton33", "Выход", 48},
};

constexpr std::array kSubmenuHeadings{
    CaptionRow{"Label69", "M55", 2},
    CaptionRow{"Label70", "S55", 98},
};

// The gap between 80 and 112 leaves room for the second heading at 98, and the first heading at 2
// sits above the first item at 16; the last item, at 144 + 17 = 161, fills the submenu's height.
constexpr std::array kSchemeItems{
    SchemeItem{"FlatButton27Click", "tin", 16},
    SchemeItem{"FlatButton28Click", "lead", 32},
    SchemeItem{"FlatButton29Click", "copper", 48},
    SchemeItem{"FlatButton30Click", "classic", 64},
    SchemeItem{"FlatButton31Click", "bronze", 80},
    SchemeItem{"FlatButton41Click", "RODazaz", 112},
    SchemeItem{"FlatButton40Click", "RUvozO", 128},
    SchemeItem{"FlatButton42Click", "multifund", 144},
};

// The face keeps the menu's blue under the pointer and while pressed; only the red edges show either.
const FlatButtonColours kItemColours{
    FromTColor(kShellBlue), FromTColor(kShellBlue), FromTColor(kShellBlue), FromTColor(kSkyBlue),
    QColor(255, 0, 0),      QColor(255, 0, 0),      Qt::white,
};

constexpr QColor kHeadingColour(192, 192, 192);

FlatPanel* BuildMenuPanel(QWidget* window, const char* name, const QRect& bounds)
{
    auto* panel = new FlatPanel(window);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(bounds);
    panel->setColor(FromTColor(kShellBlue));
    panel->setColorHighLight(FromTColor(kSkyBlue));
    panel->setColorShadow(FromTColor(kSkyBlue));
    panel->setFont(WindowFont(kEightPointPixels));
    panel->hide();
    return panel;
}

// The item's geometry is relative to the panel it is parented to, so `top` is measured from the
// panel's top edge.
FlatButton* AddItem(FlatPanel* menu, const QString& name, const QString& caption, int top)
{
    auto* item = new FlatButton(caption, menu);
    item->setObjectName(name);
    item->setGeometry(QRect(QPoint(0, top), kItemSize));
    item->setColours(kItemColours);
    return item;
}

void AddHeading(FlatPanel* menu, const CaptionRow& row)
{
    auto* heading = new QLabel(QString::fromUtf8(row.caption), menu);
    heading->setObjectName(QString::fromLatin1(row.name));
    heading->setFont(WindowFont(kEightPointPixels, true));
    SetPaletteColour(*heading, QPalette::WindowText, kHeadingColour);
    heading->move(kHeadingLeft, row.top);
    heading->adjustSize();
}

} // namespace

std::span<const SchemeItem> SchemeItems()
{
    return kSchemeItems;
}

// Any handler not ending in "Click" is taken to end in "MouseMove": "FlatButton32MouseMove" loses
// 9 characters and "FlatButton27Click" loses 5, both giving the bare element name.
QString ElementOf(std::string_view handler)
{
    const std::string_view event = handler.ends_with("Click") ? "Click" : "MouseMove";
    return QString::fromUtf8(handler.substr(0, handler.size() - event.size()));
}

MenuPanel BuildFileMenu(QWidget* window)
{
    // Items are pushed in table order, top to bottom, which is the order the menu's Up and Down
    // keys walk.
    MenuPanel menu{BuildMenuPanel(window, "mfile1", kFileMenuBounds), {}};
    for (const CaptionRow& row : kFileMenuItems)
        menu.items.push_back(AddItem(menu.panel, QString::fromLatin1(row.name), QString::fromUtf8(row.caption), row.top));
    return menu;
}

MenuPanel BuildSchemeSubmenu(QWidget* window)
{
    MenuPanel submenu{BuildMenuPanel(window, "mfile2", kSubmenuBounds), {}};
    for (const CaptionRow& heading : kSubmenuHeadings)
        AddHeading(submenu.panel, heading);
    for (const SchemeItem& item : kSchemeItems)
        submenu.items.push_back(AddItem(submenu.panel, ElementOf(item.click), QString::fromUtf8(item.scheme), item.top));
    return submenu;
}
