#pragma once

#include <QKeyCombination>

#include <span>
#include <string_view>
#include <variant>

class QKeyEvent;

// Where a key works: anywhere in the main window, in any window of the program that has the
// keyboard (the about window too, though not under a modal dialog), or while the name prompt's
// edit has the keyboard. A key of the prompt comes before the window's key of the same combination.
enum class KeyScope { Window, Program, NamePrompt };

// What a key does that clicks no element.
enum class KeyCommand { Undo, Redo, CloseMenusAndChooser, CopyPicture, OpenFileMenu, UndoTyping, RedoTyping };

// A key that clicks an element, by the element's click handler ("FlatButton32Click"), so the key
// does exactly what the click does.
struct ClickOf {
    std::string_view handler;
};

struct KeyBinding {
    QKeyCombination key;
    KeyScope scope;
    std::variant<KeyCommand, ClickOf> action;
};

std::span<const KeyBinding> KeyBindings();

// The binding of the pressed key in that scope, or nullptr. The keypad's Enter is Enter.
const KeyBinding* FindKeyBinding(const QKeyEvent& event, KeyScope scope);
