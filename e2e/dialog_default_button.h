#pragma once

#include <QString>

// What a screen reader finds of the default button of the window titled `title`, in whichever
// program shows it, on the accessibility bus that the session bus at `sessionBusAddress` names:
// whether it is enabled, so that an Enter in a field that activates it presses it. False while no
// such window or button is on the bus. Throws std::runtime_error when the reader cannot tell.
bool DefaultButtonEnabled(const QString& sessionBusAddress, const QString& title);
