#pragma once

class QKeyEvent;

// Enter or the keypad's Enter with no modifier: what clicks a control that has the keyboard.
bool IsPlainEnter(const QKeyEvent& event);
