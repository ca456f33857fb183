#pragma once

#include "file_menu_panels.h"
#include "key_click_targets.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <span>
#include <string_view>

class FileCommands;
class FlatButton;
class FlatPanel;
class NamePrompt;
class QWidget;

// The file menu `mfile1` below the title button "Файл", its submenu `mfile2` of the built-in
// schemes and the name prompt `mfile3` of "Сохранить": their showing and hiding, their keyboard,
// and the routing of their items to the file commands. It binds the buttons through the names of
// their handlers, so it is made once the title strip exists; its panels lie above everything made
// before it. The keyboard goes back to `preview` where it has nowhere else to go.
class FileMenu : public QObject {
    Q_OBJECT

public:
    FileMenu(QWidget& window, FlatButton& fileTitle, QWidget& preview, FileCommands& files);

    // Both menus close; the name prompt keeps its own state.
    void CloseMenus();

    // The name prompt shows beside the file menu, opened for it; both go with the prompt's "X" or Esc.
    void StartSave();

    // F10: the file menu opens with the keyboard on its first item. Up and Down move in a menu,
    // Right or Enter on "Новое    >>" opens the submenu, Left leaves it, Esc closes one level.
    // A menu that closes with the keyboard in it hands the keyboard back to where it was before.
    void OpenFromKeyboard();

    // The items that have a click, for the window's keys that click them.
    const KeyClickTargets& KeyTargets() const { return keyTargets_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HandlerRow {
        std::string_view name;
        void (FileMenu::*run)();
    };

    void AddElements(std::span<FlatButton* const> buttons);
    FlatButton& ElementOfHandler(std::string_view handler) const;
    void Bind(std::string_view handler, const std::function<void()>& run);
    void BindAll(std::span<const HandlerRow> handlers);
    NamePrompt& Prompt();

    void ToggleFileMenu();
    void OpenSubmenu();
    void CloseSubmenu();
    void ApplyBuiltinScheme(std::string_view scheme);
    void OpenScheme();
    void ShowNamePrompt();
    void HideNamePrompt();
    void SaveScheme();
    void CloseMenusAndPrompt();
    void Exit();
    bool MenuKey(FlatButton& item, int key);
    void FocusItem(const MenuPanel& menu, int step, FlatButton* from);
    void ReturnKeyboard(QObject* hiddenMenu);

    QWidget& window_;
    FlatButton& fileTitle_;
    QWidget& preview_;
    FileCommands& files_;
    NamePrompt* prompt_ = nullptr;  // made on first use
    MenuPanel mfile1_;
    MenuPanel mfile2_;
    std::map<QString, FlatButton*> elements_;  // the buttons its handlers belong to, by name
    QPointer<QWidget> keyboardBefore_;  // where the keyboard was when F10 opened the menu
    QPointer<QWidget> keyboardBeforePrompt_;  // where it was when the name prompt opened
    bool menuOpenedForPrompt_ = false;
    KeyClickTargets keyTargets_;
};
