#pragma once

#include <QPixmap>

class QWidget;

// The picture of the main window as it shows the scheme: its background, the mock-ups and the
// swatches, the banner, the border strips and the title strip, with `ratio` device pixels to a
// pixel of the window, drawn afresh at that ratio. The menus, the name prompt and a chooser
// that may lie over them are left out, and so is the keyboard's focus mark; a hint is a window of its own and never in it.
// The window need not be shown.
QPixmap WindowPicture(QWidget& window, qreal ratio);
