#pragma once

#include "command_guard.h"
#include "scheme_text.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Dialogs;
class PreviewModel;
class QWidget;

// The commands on scheme files and built-in schemes, whoever gives them: the file menu and its
// name prompt, the keys, a file dropped on the window, the file named on the command line. Each
// runs through the window's command boundary; `menusDone` is what the file menu does once the
// command has gone far enough for it to close (not after an error, so that the menu stays for
// another try). Names of files are in the file system's own bytes, which need not be UTF-8.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(QWidget& window, PreviewModel& model, Dialogs& dialogs, CommandRunner runCommand);

    // The lines of the last file that could be opened, and the last text built for saving.
    const SchemeText& LoadedText() const { return col_; }
    const SchemeText& SavedText() const { return save_; }

    // "Открыть": the file chosen in the open dialog (`FlatButton32Click`).
    void OpenChosen(const std::function<void()>& menusDone);
    // An item of the submenu of built-in schemes.
    void ApplyBuiltin(std::string_view scheme, const std::function<void()>& menusDone);
    // "OK" of the name prompt (`FlatButton38Click`): the scheme under `name`, to the file chosen in
    // the save dialog. A name that is refused is told and leaves the menus and the prompt as they are.
    void Save(const QString& name, const std::function<void()>& menusDone);
    // "X" of the name prompt (`FlatButton39Click`): the save ends with nothing written.
    void AbandonSave();
    // A single file dropped on the window, or nothing for data that cannot be opened, which are
    // answered with why. The menus are left as they are.
    void OpenDropped(const std::optional<std::string>& fileName);
    // The file named when the program was started, as "Открыть" opens a chosen one; a relative name
    // is taken from the current folder, and the file dialogs start next in the file's.
    void OpenStartFile(const std::string& name);

signals:
    // The preview shows colours the user can get back elsewhere: a built-in scheme was applied or
    // a file opened. `what` names it for a screen reader: "Схема tin", "Открыт файл tin.col".
    void schemeLoaded(const QString& what);
    // A save has ended once its name was taken, with the file written or not, or with the prompt closed.
    void saveEnded(bool written);

private:
    void OpenFile(const std::string& fileName);
    std::optional<std::string> AskSavePath();

    QWidget& window_;
    PreviewModel& model_;
    Dialogs& dialogs_;
    CommandRunner runCommand_;
    SchemeText col_;
    SchemeText save_;
};
