#pragma once

#include <QPixmap>

#include <span>

class QWidget;

// The picture of a window as it shows the scheme: its background and `parts`, its children that
// make the picture, in its stacking order from the bottom up, with `ratio` device pixels to a
// pixel of the window, drawn afresh at that ratio. What the parts leave out (the menus, the name
// prompt or a chooser that may lie over them) is not in it, and neither is the keyboard's focus mark.
// A hidden part is left out; the window need not be shown.
QPixmap WindowPicture(QWidget& window, std::span<QWidget* const> parts, qreal ratio);
