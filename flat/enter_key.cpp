/*
 * Accepts Return or Enter whose only modifier, if any, is the keypad.
 */
#include "enter_key.h"

#include <QKeyEvent>

bool IsPlainEnter(const QKeyEvent& event)
{
    const bool plain = !(event.modifiers() & ~Qt::KeypadModifier);
    return plain && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}
