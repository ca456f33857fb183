/*
 * Routes clicks on preview elements and on chooser buttons through the editor, each as one step of
 * runStep_. Afterwards it shows the chooser the editor reports as visible and announces a colour
 * change. The editor asks for colours through a callback that opens the colour dialog with a
 * spoken subject and starting colour. chooserOpener_ remembers the element that last opened a
 * chooser, so later chooser buttons know which element their colour and announcement belong to.
 */
#include "colour_clicks.h"

#include "change_announcer.h"
#include "chooser_box.h"
#include "dialogs.h"
#include "element_speech.h"
#include "preview_view.h"

#include <utility>

ColourClicks::ColourClicks(QWidget& window, PreviewModel& model, PreviewView& preview, Dialogs& dialogs,
                           ChangeAnnouncer& announcer, StepRunner runStep)
    : QObject(&window)
    , window_(window)
    , model_(model)
    , preview_(preview)
    , dialogs_(dialogs)
    , announcer_(announcer)
    , runStep_(std::move(runStep))
    , editor_(model_)
{
    // One box per table row, in table order, so an index into choosers_ matches the editor's
    // VisibleChooser index.
    for (const Chooser& chooser : Choosers()) {
        auto* box = new ChooserBox(chooser, &window_);
        connect(box, &ChooserBox::buttonClicked, this, &ColourClicks::ChooserButtonClick);
        choosers_.push_back(box);
    }
}

// A screen reader hears which colour of which element the dialog is for, and where it starts.
std::optional<TColor> ColourClicks::PickColour(TColor current, const PreviewElement& element, ColourGroup group,
                                               std::string_view aspect)
{
    const std::string subject = SpokenColourSubject(element, model_, group, aspect);
    const std::string start = SpokenColourStart(current, model_.GroupColour(group));
    return dialogs_.PickColour(&window_, current, ColourQuestion{QString::fromStdString(subject), QString::fromStdString(start)});
}

void ColourClicks::ElementClick(const PreviewElement& element)
{
    const ElementCommand* command = FindElementCommand(element.name);
    // Recorded before the step runs, so the chooser buttons clicked next refer to this element.
    if (command && command->kind == ElementCommand::Kind::OpenChooser)
        chooserOpener_ = &element;
    const bool changed = runStep_([this, &element, command] {
        editor_.ClickElement(element.name, [this, &element, command](TColor current) {
            return PickColour(current, element, command->group, {});
        });
    });
    // Runs after every click, whether or not a colour changed, so the boxes follow the editor's
    // chooser state.
    ShowVisibleChooser();
    if (changed)
        announcer_.Colour(element);
}

void ColourClicks::ChooserButtonClick(std::string_view button)
{
    const ChooserOption* option = FindChooserOption(button);
    const PreviewElement* opener = chooserOpener_;
    const bool changed = runStep_([this, button, option, opener] {
        editor_.ClickChooserButton(button, [this, option, opener](TColor current) {
            return PickColour(current, *opener, option->group, option->caption);
        });
    });
    ShowVisibleChooser();
    if (changed && opener)
        announcer_.Colour(*opener);
}

void ColourClicks::CloseChooser()
{
    // Closing is done as a click on the visible chooser's close button, so it goes through the
    // same step and focus handling.
    if (const std::optional<int> visible = editor_.VisibleChooser())
        ChooserButtonClick(Choosers()[static_cast<std::size_t>(*visible)].closeButton);
}

// A chooser that opens takes the keyboard, opened by a key or a click alike; one that closes with
// the keyboard in it hands it back to the element that opened it.
void ColourClicks::ShowVisibleChooser()
{
    const std::optional<int> visible = editor_.VisibleChooser();
    QWidget* focus = window_.focusWidget();
    // Taken before the loop changes visibility, while the opening chooser is still hidden.
    const bool opens = visible && !choosers_[static_cast<std::size_t>(*visible)]->isVisible();
    for (std::size_t i = 0; i < choosers_.size(); ++i) {
        const bool show = visible == static_cast<int>(i);
        // Focus goes to the preview before the box holding it is hidden.
        if (!show && choosers_[i]->isVisible() && choosers_[i]->isAncestorOf(focus))
            preview_.setFocus(Qt::OtherFocusReason);
        choosers_[i]->setVisible(show);
    }
    if (opens)
        choosers_[static_cast<std::size_t>(*visible)]->FocusFirstButton();
}
