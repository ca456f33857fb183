#pragma once

#include <QKeyCombination>

#include <span>
#include <string_view>

class QKeyEvent;
class QWidget;

// Where a key works: anywhere in the main window, in any window of the program that has the
// keyboard (the about window too, though not under a modal dialog), or while the name prompt's
// edit has the keyboard. A key of the prompt comes before the window's key of the same combination.
enum class KeyScope { Window, Program, NamePrompt };

// A key and the command it runs. A command named after a click handler ("FlatButton32Click")
// clicks that element, so the key does exactly what the click does.
struct KeyBinding {
    QKeyCombination key;
    KeyScope scope;
    std::string_view command;
};

std::span<const KeyBinding> KeyBindings();

// The binding of the pressed key in that scope, or nullptr. The keypad's Enter is Enter.
const KeyBinding* FindKeyBinding(const QKeyEvent& event, KeyScope scope);

// True for a command named after a click handler.
bool IsClickCommand(std::string_view command);

// Clicks the flat button, among the widget's children, that a click command names.
void ClickElementOf(QWidget& widget, std::string_view command);
