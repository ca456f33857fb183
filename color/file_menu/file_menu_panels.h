#pragma once

#include <QString>

#include <span>
#include <string_view>
#include <vector>

class FlatButton;
class FlatPanel;
class QWidget;

// A built-in scheme of the submenu, keyed by the click handler of its item.
struct SchemeItem {
    std::string_view click;   // "FlatButton27Click": the item is `FlatButton27`
    std::string_view scheme;  // the item's caption and the scheme it applies
    int top;
};

std::span<const SchemeItem> SchemeItems();

// The element a handler belongs to: its name without the event ("FlatButton32MouseMove" gives "FlatButton32").
QString ElementOf(std::string_view handler);

// A menu and its items from the top, each named as the element of its handlers ("FlatButton32").
struct MenuPanel {
    FlatPanel* panel;
    std::vector<FlatButton*> items;
};

// `mfile1`, the file menu that drops down below "Файл", with its four items; hidden.
MenuPanel BuildFileMenu(QWidget* window);

// `mfile2`, the submenu beside it: the built-in schemes under their handset headings; hidden.
MenuPanel BuildSchemeSubmenu(QWidget* window);
