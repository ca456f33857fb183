#pragma once

class CaptionLayout;
class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

// The frame of a group box within `rect`: a 1-pixel rectangle in `border` whose top line runs
// through the middle of the caption's line and is broken by the caption, on `face`, at the top
// left. The inside is left as it is. Widgets and views that only hold a group box's colours draw
// it with this same routine.
void PaintFlatGroupFrame(QPainter& painter, const QRect& rect, const CaptionLayout& caption, const QColor& face,
                         const QColor& border, const QColor& captionColour);
void PaintFlatGroupFrame(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                         const QColor& face, const QColor& border, const QColor& captionColour);
