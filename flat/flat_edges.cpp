/*
 * Draws the 1-pixel edge of flat controls as four filled strips, and a face inside such an edge,
 * reusing the edge routine when the two edge colours differ.
 */
#include "flat_edges.h"

#include <QColor>
#include <QPainter>
#include <QRect>

void PaintFlatEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    // Filled rectangles rather than lines: pen widths and antialiasing never
    // move them off the pixel grid.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
    // right() is left plus width minus one: a 10-wide rect at x 0 gets column 9 at full height,
    // which takes the top-right corner.
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
}

void PaintFlatFace(QPainter& painter, const QRect& rect, const QColor& face, const QColor& topLeft,
                   const QColor& bottomRight)
{
    if (topLeft != bottomRight) {
        painter.fillRect(rect, face);
        PaintFlatEdges(painter, rect, topLeft, bottomRight);
        return;
    }
    // With one colour, fill the whole rect in it, then the face inset by a pixel on every side.
    painter.fillRect(rect, topLeft);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), face);
}
