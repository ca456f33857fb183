#include "flat_group_frame.h"

#include "flat_edges.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

void PaintFlatGroupFrame(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                         const QColor& face, const QColor& border, const QColor& captionColour)
{
    const QFontMetrics metrics(font);
    PaintFlatEdges(painter, rect.adjusted(0, metrics.height() / 2, 0, 0), border, border);
    if (caption.isEmpty())
        return;

    const QRect captionRect(rect.left() + kCaptionLeft, rect.top(),
                            metrics.horizontalAdvance(caption) + 2 * kCaptionPadding, metrics.height());
    painter.save();
    painter.fillRect(captionRect, face);
    painter.setFont(font);
    painter.setPen(captionColour);
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    painter.restore();
}
