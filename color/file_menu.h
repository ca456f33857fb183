#pragma once

#include "command_guard.h"
#include "key_click_targets.h"
#include "scheme_text.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <span>
#include <string>
#include <string_view>

class Dialogs;
class FlatButton;
class FlatPanel;
class NamePrompt;
class PreviewModel;
class QWidget;

// The file menu `mfile1` below the title button "Файл", its submenu `mfile2` of the built-in
// schemes and the name prompt `mfile3` of "Сохранить", with the commands behind their items.
// It binds itself to the window's elements through the names of their handlers, so it is made
// once the title strip exists; its panels lie above everything made before it.
class FileMenu : public QObject {
    Q_OBJECT

public:
    // Its commands run through `runCommand`, the window's command boundary.
    FileMenu(QWidget& window, PreviewModel& model, Dialogs& dialogs, CommandRunner runCommand);

    // The lines of the last file that could be opened, and the last text built for saving.
    const SchemeText& LoadedText() const { return col_; }
    const SchemeText& SavedText() const { return save_; }

    // Both menus close; the name prompt keeps its own state.
    void CloseMenus();

    // Opens a chosen file as "Открыть" does once the dialog is confirmed; to be run inside a command.
    // The name is in the file system's own bytes, which need not be UTF-8.
    void OpenFile(const std::string& fileName);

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

signals:
    // The preview shows colours the user can get back elsewhere: a built-in scheme was applied or
    // a file opened. `what` names it for a screen reader: "Схема tin", "Открыт файл tin.col".
    void schemeLoaded(const QString& what);
    // A save has ended once its name was taken, with the file written or not; closing the name
    // prompt with its "X" ends one too.
    void saveEnded(bool written);

private:
    struct HandlerRow {
        std::string_view name;
        void (FileMenu::*run)();
    };

    void Bind(std::string_view handler, const std::function<void()>& run);
    void BindAll(std::span<const HandlerRow> handlers);
    NamePrompt& Prompt();
    void RunCommand(const std::function<void()>& command);

    void ToggleFileMenu();
    void OpenSubmenu();
    void CloseSubmenu();
    void ApplyBuiltinScheme(std::string_view scheme);
    void OpenScheme();
    void ShowNamePrompt();
    void HideNamePrompt();
    void SaveScheme();
    std::optional<std::string> AskSavePath();
    void Exit();
    bool MenuKey(FlatButton& item, int key);
    void FocusItem(FlatPanel& menu, int step, FlatButton* from);
    void ReturnKeyboard(QObject* hiddenMenu);

    QWidget& window_;
    PreviewModel& model_;
    Dialogs& dialogs_;
    CommandRunner runCommand_;
    NamePrompt* prompt_ = nullptr;  // made on first use
    FlatPanel* mfile1_;
    FlatPanel* mfile2_;
    QPointer<QWidget> keyboardBefore_;  // where the keyboard was when F10 opened the menu
    QPointer<QWidget> keyboardBeforePrompt_;  // where it was when the name prompt opened
    bool menuOpenedForPrompt_ = false;
    SchemeText col_;
    SchemeText save_;
    KeyClickTargets keyTargets_;
};
