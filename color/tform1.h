#pragma once

#include "clock_text.h"
#include "command_guard.h"
#include "key_bindings.h"
#include "key_click_targets.h"
#include "preview_model.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Banner;
class CaptionClock;
class ChangeAnnouncer;
class ChangeNotice;
class ColourClicks;
class Dialogs;
class EditingSession;
class FileCommands;
class FileMenu;
class FlatButton;
class FlatHint;
class PreviewView;
class QDateTime;

// The main window: a borderless frame with its own title strip, the phone mock-ups and the
// swatches, the aspect choosers, the clock and the banner. It holds the scheme being edited, and
// its editing session: every command that leaves the colours changed is one step of the session's
// history, and the session asks before unsaved colours would be lost. Its keys are those of the
// key table, one of them copying the window's picture to the clipboard; a single file dropped on
// it opens as "Открыть" opens a chosen one, through the file commands the file menu uses too.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The date and the clock come from `clock`.
    explicit TForm1(Dialogs& dialogs, Clock clock = [] { return QDateTime::currentDateTime(); }, QWidget* parent = nullptr);
    ~TForm1() override;

    const PreviewModel& Model() const { return model_; }
    // What the file commands last opened and saved.
    const FileCommands& Files() const { return *files_; }

    // Runs a command of the window; an error it raises is shown in the error box. A change of
    // the colours that the command leaves behind becomes one step of the history; true when it did.
    // A dialog or box of the command gives the keyboard back to this window, on the control that
    // had it, or on the preview where the command hid that control.
    bool RunCommand(const std::function<void()>& command);

    // Opens a file named when the program was started, once the window has started as always:
    // as "Открыть" opens a chosen file, one step of the history, the menus left as they are.
    // A relative name is taken from the current folder; the file dialogs start next in the file's.
    // The name is in the file system's own bytes, as the command line gives it; they need not be UTF-8.
    void OpenStartFile(const std::string& name);
    // The file to open that way when the window is first shown; any colours left by an editor that
    // did not end well are offered after it, so that taking them back leaves them on top, unsaved.
    void OpenOnceShown(const std::string& name) { fileOnceShown_ = name; }

    // The date and the time of `moment` in the preview's `data` and `vremya`, as the start writes them.
    void ShowMoment(const QDateTime& moment);

    // The desktop logs out (the session manager asks for the data to be committed): unsaved
    // colours go to the recovery file, and the close that follows asks nothing.
    void CommitSession();

    // The window's picture as it shows the scheme, without what lies over it, with `ratio` device
    // pixels to a pixel of the window; the window need not be shown.
    QPixmap Picture(qreal ratio);

signals:
    // A click on the bare window, where no element lies.
    void formClicked();
    // "О программе" was clicked: the about window is to be shown and brought to the front.
    void aboutRequested();
    // The window was closed: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FlatButton& BuildTitleStrip();
    void RunKeyCommand(KeyCommand command);

    void FormShow();
    void FormClick();
    void FormMouseMove();
    void FlatButton23Click(FlatButton& clicked);
    void FlatButton24Click(FlatButton& clicked);
    void FlatButton43Click(FlatButton& clicked);
    // RunCommand, for what runs the window's commands.
    CommandRunner Runner()
    {
        return [this](const std::function<void()>& command) { RunCommand(command); };
    }
    void KeepKeyboard(QWidget* keyboard);
    void Undo();
    void Redo();
    void CloseMenusAndChooser();
    void CopyPicture();
    void OpenFileMenu();
    void FinishStart();

    Dialogs& dialogs_;
    PreviewModel model_;
    FlatHint* hint_;
    PreviewView* preview_;
    ChangeNotice* notice_;
    ChangeAnnouncer* announcer_ = nullptr;
    ColourClicks* clicks_ = nullptr;
    Banner* banner_ = nullptr;
    FileMenu* fileMenu_ = nullptr;
    CaptionClock* captions_ = nullptr;
    EditingSession* session_;
    FileCommands* files_;
    std::vector<QWidget*> pictureParts_;  // what the window's picture is made of, from the bottom up
    KeyClickTargets keyTargets_;  // the buttons the window's keys click
    bool shown_ = false;
    std::optional<std::string> fileOnceShown_;
};
