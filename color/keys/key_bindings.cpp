#include "key_bindings.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

using enum KeyScope;
using enum KeyCommand;

constexpr std::array kKeyBindings{
    KeyBinding{Qt::CTRL | Qt::Key_Z, Window, Undo},
    KeyBinding{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Window, Redo},
    KeyBinding{Qt::CTRL | Qt::Key_Y, Window, Redo},
    KeyBinding{Qt::CTRL | Qt::Key_O, Window, ClickOf{"FlatButton32Click"}},   // "Открыть"
    KeyBinding{Qt::CTRL | Qt::Key_S, Window, ClickOf{"FlatButton34Click"}},   // "Сохранить"
    KeyBinding{Qt::CTRL | Qt::Key_Q, Program, ClickOf{"FlatButton23Click"}},  // "X": the desktop's usual quit key
    // Copy with Shift: the window's picture, where plain Ctrl+C would be the name edit's text.
    KeyBinding{Qt::CTRL | Qt::SHIFT | Qt::Key_C, Window, CopyPicture},
    KeyBinding{QKeyCombination(Qt::Key_Escape), Window, CloseMenusAndChooser},
    KeyBinding{QKeyCombination(Qt::Key_F10), Window, OpenFileMenu},  // the desktop's key for a window's menu
    KeyBinding{QKeyCombination(Qt::Key_Return), NamePrompt, ClickOf{"FlatButton38Click"}},  // "OK"
    KeyBinding{QKeyCombination(Qt::Key_Enter), NamePrompt, ClickOf{"FlatButton38Click"}},
    KeyBinding{QKeyCombination(Qt::Key_Escape), NamePrompt, ClickOf{"FlatButton39Click"}},  // "X"
    // As in every text field: the typed name, not the scheme behind the prompt.
    KeyBinding{Qt::CTRL | Qt::Key_Z, NamePrompt, UndoTyping},
    KeyBinding{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, NamePrompt, RedoTyping},
    KeyBinding{Qt::CTRL | Qt::Key_Y, NamePrompt, RedoTyping},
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
