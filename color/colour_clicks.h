#pragma once

#include "colour_group.h"
#include "editing.h"
#include "tcolor.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class ChangeAnnouncer;
class ChooserBox;
class Dialogs;
class PreviewModel;
class PreviewView;
class QWidget;
struct PreviewElement;

// Runs a command at the window's command boundary; true when it left the colours changed, as one step.
using StepRunner = std::function<bool(const std::function<void()>&)>;

// The clicks that change colours: on an element of the preview, which opens the colour dialog for
// its group or one of the aspect choosers, and on the buttons of the choosers. The choosers are
// made on the window, in the order of the chooser table; a confirmed colour is announced.
class ColourClicks : public QObject {
    Q_OBJECT

public:
    ColourClicks(QWidget& window, PreviewModel& model, PreviewView& preview, Dialogs& dialogs,
                 ChangeAnnouncer& announcer, StepRunner runStep);

    void ElementClick(const PreviewElement& element);
    void ChooserButtonClick(std::string_view button);
    // What "X" of the visible chooser does; nothing where no chooser is open.
    void CloseChooser();

private:
    std::optional<TColor> PickColour(TColor current, const PreviewElement& element, ColourGroup group,
                                     std::string_view aspect);
    void ShowVisibleChooser();

    QWidget& window_;
    PreviewModel& model_;
    PreviewView& preview_;
    Dialogs& dialogs_;
    ChangeAnnouncer& announcer_;
    StepRunner runStep_;
    ElementEditor editor_;
    std::vector<ChooserBox*> choosers_;  // in the order of the chooser table
    const PreviewElement* chooserOpener_ = nullptr;  // what the chooser's colour is for
};
