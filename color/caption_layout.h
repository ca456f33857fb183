#pragma once

#include <QTextLayout>

#include <vector>

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

// A caption laid out once and drawn many times, top-aligned in a rectangle and clipped to it,
// exactly as QPainter::drawText(rect, Qt::AlignTop | horizontal, caption) draws it. Laying the text
// out is most of the cost of drawing it, and a repaint of the preview draws some sixty captions.
class CaptionLayout {
public:
    CaptionLayout(const QString& caption, const QFont& font);

    void Draw(QPainter& painter, const QRect& rect, bool centred, const QColor& colour) const;

private:
    struct LineExtent {
        qreal bottom;  // from the top of the first line
        qreal width;
    };

    QTextLayout layout_;
    std::vector<LineExtent> lines_;
};
