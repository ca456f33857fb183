#pragma once

// When a modal dialog closes, the window system hands the keyboard back to the window it was
// opened from, and Qt on X learns of it only from a focus event it counts: one sent "because the
// pointer is over the window" it ignores, and where the window manager has already focused the
// window none comes. A timer of Qt's then leaves the program with no active window while X says
// the window has the keyboard: keys reach the window, nothing takes them, and a screen reader
// finds no focus. From the first call on, a key that reaches a window of the program while none
// is active makes that window active before the key is handled.
void ActivateWindowsThatGetKeys();
