/*
 * Turns clicks into edits. ClickElement looks up the element's command and either shows its
 * chooser or opens the colour dialog for one group. ClickChooserButton searches every chooser for
 * the button and either closes that chooser or recolours its option's group. PickColour opens the
 * dialog on the last confirmed colour and, on confirmation, sets the whole group and keeps the
 * colour for next time.
 */
#include "element_editor.h"

#include "chooser_table.h"
#include "element_command_table.h"

ElementEditor::ElementEditor(PreviewModel& model)
    : model_(model)
{
}

void ElementEditor::ClickElement(std::string_view element, const ColourDialog& dialog)
{
    const ElementCommand* command = FindElementCommand(element);
    // Elements without a row neither open the dialog nor change the visible chooser.
    if (!command)
        return;
    if (command->kind == ElementCommand::Kind::OpenChooser)
        visible_ = command->chooser;
    else
        PickColour(command->group, dialog);
}

void ElementEditor::ClickChooserButton(std::string_view button, const ColourDialog& dialog)
{
    const std::span<const Chooser> choosers = Choosers();
    // A button matching no close or option button falls through every chooser and does nothing.
    for (int index = 0; index < static_cast<int>(choosers.size()); ++index) {
        const Chooser& chooser = choosers[index];
        if (chooser.closeButton == button) {
            // Hide clears only when this chooser is the visible one, so the close button of a
            // hidden chooser leaves the visible one shown.
            Hide(index);
            return;
        }
        for (const ChooserOption& option : chooser.options) {
            if (option.button != button)
                continue;
            // A cancelled dialog leaves the chooser open for another try.
            if (PickColour(option.group, dialog))
                Hide(index);
            return;
        }
    }
}

bool ElementEditor::PickColour(ColourGroup group, const ColourDialog& dialog)
{
    // dialogColour_ starts at 0 and changes only on confirmation, so a cancel keeps the previous
    // colour for the next opening.
    const std::optional<TColor> picked = dialog(dialogColour_);
    if (!picked)
        return false;
    dialogColour_ = *picked;
    model_.SetGroupColour(group, *picked);
    return true;
}

void ElementEditor::Hide(int chooser)
{
    if (visible_ == chooser)
        visible_.reset();
}
