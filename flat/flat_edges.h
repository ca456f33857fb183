#pragma once

class QColor;
class QPainter;
class QRect;

// The 1-pixel edge of a flat control: `topLeft` along the top and left sides,
// `bottomRight` along the right and bottom sides, which also own the top-right and
// bottom-left corners. Light over dark looks raised, dark over light sunken, and one
// colour twice is a plain frame.
void PaintFlatEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

// A face inside a 1-pixel edge: the whole of `rect` filled and edged as PaintFlatEdges edges it.
// An edge of one colour costs two fills rather than five.
void PaintFlatFace(QPainter& painter, const QRect& rect, const QColor& face, const QColor& topLeft,
                   const QColor& bottomRight);
