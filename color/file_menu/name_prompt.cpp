#include "name_prompt.h"

#include "flat_button.h"
#include "flat_edit.h"
#include "focus_round.h"
#include "from_tcolor.h"
#include "key_bindings.h"
#include "palette_colour.h"
#include "shell_button_colours.h"
#include "shell_colours.h"
#include "window_font.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

constexpr QRect kPromptBounds(72, 48, 201, 41);
constexpr QPoint kLabelPosition(8, 2);
constexpr QRect kEditBounds(8, 16, 137, 19);

struct ButtonRow {
    const char* name;
    const char* caption;
    QRect bounds;
    const char* spokenName;  // what a screen reader says for a caption that tells it nothing
};

// Esc, the prompt's own key on its buttons too.
constexpr std::string_view kCloseHandler = "FlatButton39Click";

constexpr std::array kButtons{
    ButtonRow{"FlatButton38", "OK", {152, 16, 25, 19}, nullptr},
    ButtonRow{"FlatButton39", "X", {184, 0, 17, 17}, "Закрыть"},
};

bool IsKey(const QEvent& event)
{
    return event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress;
}

} // namespace

NamePrompt::NamePrompt(QWidget* window)
    : FlatPanel(window)
    , edit_(new FlatEdit(this))
{
    setObjectName(QStringLiteral("mfile3"));
    setGeometry(kPromptBounds);
    setColor(FromTColor(kShellBlue));
    setColorHighLight(FromTColor(kSkyBlue));
    setColorShadow(FromTColor(kSkyBlue));
    setFont(WindowFont(kEightPointPixels, true));
    SetPaletteColour(*this, QPalette::WindowText, Qt::white);

    auto* label = new QLabel(QStringLiteral("Введите имя палитры:"), this);
    label->setObjectName(QStringLiteral("Label68"));
    label->move(kLabelPosition);
    label->adjustSize();
    setAccessibleName(label->text());

    edit_->setObjectName(QStringLiteral("FlatEdit1"));
    edit_->setGeometry(kEditBounds);
    edit_->setColor(FromTColor(kShellBlue));
    edit_->setColorFocused(FromTColor(kShellBlue));
    edit_->setColorBorder(FromTColor(kSkyBlue));
    edit_->setFontColor(Qt::white);
    edit_->setAccessibleName(label->text());
    // Focusing the prompt puts the caret into the name.
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    round_.push_back(edit_);

    for (const ButtonRow& row : kButtons) {
        auto* button = new FlatButton(QString::fromUtf8(row.caption), this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.bounds);
        button->setColours(kShellButtonColours);
        if (row.spokenName)
            button->setAccessibleName(QString::fromUtf8(row.spokenName));
        button->installEventFilter(this);
        round_.push_back(button);
        buttons_.push_back(button);
        keyTargets_.Add(std::string(row.name) + "Click", *button);
    }
    keyTargets_.RequireAll(KeyScope::NamePrompt);
    hide();
}

void NamePrompt::SelectName()
{
    edit_->selectAll();
}

QString NamePrompt::name() const
{
    return edit_->text();
}

bool NamePrompt::eventFilter(QObject* watched, QEvent* event)
{
    if (std::ranges::find(round_, watched) == round_.end() || !IsKey(*event) || !isVisible())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Tab and Shift+Tab (Backtab) go round the prompt: it stays open over the screen behind it.
    if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && !(key.modifiers() & Qt::ControlModifier)) {
        if (event->type() == QEvent::KeyPress)
            MoveFocusInRound(round_, watched, key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
        event->accept();
        return true;
    }
    return watched == edit_ ? EditKey(*event) : ButtonKey(*event);
}

// Claiming a key in its shortcut override keeps the window's shortcut of the same key from firing.
bool NamePrompt::EditKey(QEvent& event)
{
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool override = event.type() == QEvent::ShortcutOverride;
    if (const KeyBinding* own = FindKeyBinding(key, KeyScope::NamePrompt)) {
        event.accept();
        if (!override)
            RunKey(*own);
        return true;
    }
    if (override && (FindKeyBinding(key, KeyScope::Window) || FindKeyBinding(key, KeyScope::Program))) {
        // Whatever the edit would claim for itself, the window's other keys stay the window's.
        event.ignore();
        return true;
    }
    return false;
}

// On a button only Esc is the prompt's: Enter and Space press the button itself.
bool NamePrompt::ButtonKey(QEvent& event)
{
    const KeyBinding* own = FindKeyBinding(static_cast<const QKeyEvent&>(event), KeyScope::NamePrompt);
    const auto* click = own ? std::get_if<ClickOf>(&own->action) : nullptr;
    if (!click || click->handler != kCloseHandler)
        return false;
    event.accept();
    if (event.type() == QEvent::KeyPress)
        keyTargets_.Click(*click);
    return true;
}

void NamePrompt::RunKey(const KeyBinding& binding)
{
    if (const auto* click = std::get_if<ClickOf>(&binding.action))
        keyTargets_.Click(*click);
    else
        RunKeyCommand(std::get<KeyCommand>(binding.action));
}

void NamePrompt::RunKeyCommand(KeyCommand command)
{
    switch (command) {
    case KeyCommand::UndoTyping:
        edit_->undo();
        return;
    case KeyCommand::RedoTyping:
        edit_->redo();
        return;
    case KeyCommand::Undo:
    case KeyCommand::Redo:
    case KeyCommand::CloseMenusAndChooser:
    case KeyCommand::CopyPicture:
    case KeyCommand::OpenFileMenu:
        break;
    }
    throw std::logic_error("a key of the name prompt runs a command of the window");
}

// Qt leaves the keyboard with a hidden edit when nothing else takes it: typing would go on
// changing a name nobody sees.
void NamePrompt::hideEvent(QHideEvent* event)
{
    edit_->clearFocus();
    FlatPanel::hideEvent(event);
}
