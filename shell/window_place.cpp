#include "window_place.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void PlaceWindow(QWidget& window, QPoint place)
{
    const QRect available = window.screen()->availableGeometry();
    // Where the window is larger than the area, its top left stays on the screen: the title strip
    // by which it is moved.
    const int left = std::max(std::min(place.x(), available.right() + 1 - window.width()), available.left());
    const int top = std::max(std::min(place.y(), available.bottom() + 1 - window.height()), available.top());
    window.move(left, top);
}
