#pragma once

#include <QPoint>

class QWidget;

// Moves the top-level `window`, its size set, to `place` on its screen; left and up only as far
// as it must to lie inside the screen's available area, which a scale factor or a small screen
// may leave narrower than the window's place and size ask. Where the window system places
// windows itself (Wayland), it decides.
void PlaceWindow(QWidget& window, QPoint place);
