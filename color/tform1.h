#pragma once

#include "colour_history.h"
#include "editing.h"
#include "preview_model.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class ChooserBox;
class Dialogs;
class FileMenu;
class FlatHint;
class PictureBox;
class PreviewView;
class QTimer;
class RecoveryKeeper;

// The main window: a borderless frame with its own title strip, the phone mock-ups and the
// swatches, the aspect choosers, the clock and the banner. It holds the scheme being edited and
// its undo history: every command that leaves the colours changed is one step. Its keys are
// those of the key table; a single file dropped on it opens as "Открыть" opens a chosen one.
// Unsaved colours are kept in a recovery file after every step, offered back at the next start
// when the editor did not end well, and asked about before the window closes.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    const PreviewModel& Model() const { return model_; }

    // Runs a command of the window; an error it raises is shown in the error box. A change of
    // the colours that the command leaves behind becomes one step of the history.
    void RunCommand(const std::function<void()>& command);

    // Opens a file named when the program was started, once the window has started as always:
    // as "Открыть" opens a chosen file, one step of the history, the menus left as they are.
    // A relative name is taken from the current folder; the file dialogs start next in the file's.
    void OpenStartFile(const QString& name);
    // The file to open that way when the window is first shown; any colours left by an editor that
    // did not end well are offered after it, so that taking them back leaves them on top, unsaved.
    void OpenOnceShown(const QString& name) { fileOnceShown_ = name; }

    // The desktop logs out (the session manager asks for the data to be committed): unsaved
    // colours go to the recovery file, and the close that follows asks nothing.
    void CommitSession();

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildTitleStrip();
    void BuildBanner();
    void BuildChoosers();
    void BuildKeys();
    void ShowVisibleChooser();
    void RunKeyCommand(std::string_view command);
    void JudgeDrag(QDropEvent& event) const;

    void FormShow();
    void FormClick();
    void FormMouseMove();
    void Timer1Timer();
    void FlatButton23Click();
    void FlatButton24Click();
    void FlatButton43Click();
    void pic1MouseMove();
    void pic2Click();
    void ElementClick(const PreviewElement& element);
    void ChooserButtonClick(std::string_view button);
    std::optional<TColor> PickColour(TColor current);
    void Undo();
    void Redo();
    void CloseMenusAndChooser();
    void OpenFileMenu();
    void StepTaken();
    void MarkSaved();
    void SaveEnded(bool written);
    bool MayClose();
    void FinishStart();
    void OfferRecovery();

    Dialogs& dialogs_;
    PreviewModel model_;
    ElementEditor editor_;
    std::optional<ColourHistory> history_;  // begins once the start-up scheme is applied
    FlatHint* hint_;
    PreviewView* preview_;
    std::vector<ChooserBox*> choosers_;  // in the order of the chooser table
    PictureBox* pic1_ = nullptr;
    PictureBox* pic2_ = nullptr;
    FileMenu* fileMenu_ = nullptr;
    QTimer* timer1_;
    RecoveryKeeper* recovery_;
    bool shown_ = false;
    QString fileOnceShown_;
    bool closeAfterSave_ = false;  // "Да" to the question on closing: the window closes once saved
    bool sessionEnding_ = false;
};
