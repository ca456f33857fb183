#include "key_bindings.h"

#include "file_menu_panels.h"
#include "flat_button.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

using enum KeyScope;

constexpr std::array kKeyBindings{
    KeyBinding{Qt::CTRL | Qt::Key_Z, Window, "Undo"},
    KeyBinding{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Window, "Redo"},
    KeyBinding{Qt::CTRL | Qt::Key_Y, Window, "Redo"},
    KeyBinding{Qt::CTRL | Qt::Key_O, Window, "FlatButton32Click"},   // "Открыть"
    KeyBinding{Qt::CTRL | Qt::Key_S, Window, "FlatButton34Click"},   // "Сохранить"
    KeyBinding{Qt::CTRL | Qt::Key_Q, Program, "FlatButton23Click"},  // "X": the desktop's usual quit key
    // Copy with Shift: the window's picture, where plain Ctrl+C would be the name edit's text.
    KeyBinding{Qt::CTRL | Qt::SHIFT | Qt::Key_C, Window, "CopyPicture"},
    KeyBinding{QKeyCombination(Qt::Key_Escape), Window, "CloseMenusAndChooser"},
    KeyBinding{QKeyCombination(Qt::Key_F10), Window, "OpenFileMenu"},  // the desktop's key for a window's menu
    KeyBinding{QKeyCombination(Qt::Key_Return), NamePrompt, "FlatButton38Click"},  // "OK"
    KeyBinding{QKeyCombination(Qt::Key_Enter), NamePrompt, "FlatButton38Click"},
    KeyBinding{QKeyCombination(Qt::Key_Escape), NamePrompt, "FlatButton39Click"},  // "X"
    // As in every text field: the typed name, not the scheme behind the prompt.
    KeyBinding{Qt::CTRL | Qt::Key_Z, NamePrompt, "UndoTyping"},
    KeyBinding{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, NamePrompt, "RedoTyping"},
    KeyBinding{Qt::CTRL | Qt::Key_Y, NamePrompt, "RedoTyping"},
};

} // namespace

std::span<const KeyBinding> KeyBindings()
{
    return kKeyBindings;
}

const KeyBinding* FindKeyBinding(const QKeyEvent& event, KeyScope scope)
{
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    const auto found = std::ranges::find_if(kKeyBindings, [&](const KeyBinding& binding) {
        return binding.scope == scope && binding.key == pressed;
    });
    return found == kKeyBindings.end() ? nullptr : &*found;
}

bool IsClickCommand(std::string_view command)
{
    return command.ends_with("Click");
}

void ClickElementOf(QWidget& widget, std::string_view command)
{
    auto* element = widget.findChild<FlatButton*>(ElementOf(command));
    Q_ASSERT(element);
    element->click();
}
