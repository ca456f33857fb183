#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// The colour the widget shows at `point` (widget coordinates), as it would be drawn now.
inline QColor GrabbedPixel(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}
