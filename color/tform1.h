#pragma once

#include "editing.h"
#include "preview_model.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class ChooserBox;
class Dialogs;
class FlatHint;
class PictureBox;
class PreviewView;
class QTimer;

// The main window: a borderless frame with its own title strip, the phone mock-ups and the
// swatches, the aspect choosers, the clock and the banner. It holds the scheme being edited.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);

    const PreviewModel& Model() const { return model_; }

    // Runs a command of the window; an error it raises is shown in the error box.
    void RunCommand(const std::function<void()>& command);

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

private:
    void BuildTitleStrip();
    void BuildBanner();
    void BuildChoosers();
    void ShowVisibleChooser();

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

    Dialogs& dialogs_;
    PreviewModel model_;
    ElementEditor editor_;
    FlatHint* hint_;
    PreviewView* preview_;
    std::vector<ChooserBox*> choosers_;  // in the order of the chooser table
    PictureBox* pic1_ = nullptr;
    PictureBox* pic2_ = nullptr;
    QTimer* timer1_;
    bool shown_ = false;
};
