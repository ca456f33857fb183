#pragma once

#include "clock_text.h"
#include "colour_history.h"
#include "editing.h"
#include "key_bindings.h"
#include "key_click_targets.h"
#include "preview_model.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ChangeNotice;
class ChooserBox;
class Dialogs;
class FileMenu;
class FlatButton;
class FlatHint;
class PictureBox;
class PreviewView;
class QDateTime;
class QTimer;
class RecoveryKeeper;

// The main window: a borderless frame with its own title strip, the phone mock-ups and the
// swatches, the aspect choosers, the clock and the banner. It holds the scheme being edited and
// its undo history: every command that leaves the colours changed is one step. Its keys are
// those of the key table, one of them copying the window's picture to the clipboard; a single
// file dropped on it opens as "Открыть" opens a chosen one.
// Unsaved colours are kept in a recovery file after every step, offered back at the next start
// when the editor did not end well (put away unanswered, the offer waits for the next start), and
// asked about before the window closes.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The date and the clock come from `clock`.
    explicit TForm1(Dialogs& dialogs, Clock clock = [] { return QDateTime::currentDateTime(); }, QWidget* parent = nullptr);
    ~TForm1() override;

    const PreviewModel& Model() const { return model_; }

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
    void BuildTitleStrip();
    void BuildBanner();
    void BuildChoosers();
    void BuildKeys();
    void ShowVisibleChooser();
    void RunKeyCommand(KeyCommand command);
    void JudgeDrag(QDropEvent& event) const;

    void FormShow();
    void FormClick();
    void FormMouseMove();
    void Timer1Timer();
    void FlatButton23Click(FlatButton& clicked);
    void FlatButton24Click(FlatButton& clicked);
    void FlatButton43Click(FlatButton& clicked);
    void pic1MouseMove();
    void pic2Click();
    void ElementClick(const PreviewElement& element);
    void ChooserButtonClick(std::string_view button);
    std::optional<TColor> PickColour(TColor current, const PreviewElement& element, ColourGroup group,
                                     std::string_view aspect);
    void KeepKeyboard(QWidget* keyboard);
    void AnnounceChange(const QString& heading);
    void AnnounceColour(const PreviewElement& element);
    void Tell(const QString& heading, const QString& details);
    void Undo();
    void Redo();
    void CloseMenusAndChooser();
    void CopyPicture();
    void OpenFileMenu();
    void StepTaken();
    void MarkSaved();
    void SaveEnded(bool written);
    bool MayClose();
    void FinishStart();
    void OfferRecovery();
    void SayRecoveryCannotBeKept(const QString& stateFolder, const QString& cause, const QDateTime& heldSince);
    void SayDamagedSetAside(const QStringList& paths);
    void SayLeftAlone(const QStringList& paths);

    Dialogs& dialogs_;
    PreviewModel model_;
    ElementEditor editor_;
    std::optional<ColourHistory> history_;  // begins once the start-up scheme is applied
    FlatHint* hint_;
    PreviewView* preview_;
    ChangeNotice* notice_;
    std::vector<ChooserBox*> choosers_;  // in the order of the chooser table
    const PreviewElement* chooserOpener_ = nullptr;  // what the chooser's colour is for
    PictureBox* pic1_ = nullptr;
    PictureBox* pic2_ = nullptr;
    std::vector<QWidget*> pictureParts_;  // what the window's picture is made of, from the bottom up
    FileMenu* fileMenu_ = nullptr;
    KeyClickTargets keyTargets_;  // the buttons the window's keys click
    Clock clock_;
    QTimer* timer1_;  // one tick at a time, each set to the next whole second
    RecoveryKeeper* recovery_;
    bool shown_ = false;
    std::optional<std::string> fileOnceShown_;
    bool closeAfterSave_ = false;  // "Да" to the question on closing: the window closes once saved
    bool sessionEnding_ = false;
    // A change to tell once the window is active again: what happened, and to which element.
    std::optional<std::pair<QString, QString>> noticeOnActivation_;
};
