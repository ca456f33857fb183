/*
 * Paints a group box frame. The edge comes from PaintFlatEdges with its top pulled down half a
 * font height. For a non-empty caption, a face-filled box is then laid over that line with the
 * caption drawn centred in it.
 */
#include "flat_group_frame.h"

#include "caption_layout.h"
#include "flat_edges.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

void PaintFlatGroupFrame(QPainter& painter, const QRect& rect, const CaptionLayout& caption, const QColor& face,
                         const QColor& border, const QColor& captionColour)
{
    const QFontMetrics metrics(caption.Font());
    PaintFlatEdges(painter, rect.adjusted(0, metrics.height() / 2, 0, 0), border, border);
    if (caption.Caption().isEmpty())
        return;

    const QRect captionRect(rect.left() + kCaptionLeft, rect.top(), caption.Advance() + 2 * kCaptionPadding,
                            metrics.height());
    // save and restore keep the painter state set by the fill and by Draw from outliving this
    // call.
    painter.save();
    painter.fillRect(captionRect, face);
    caption.Draw(painter, captionRect, Qt::AlignCenter, captionColour);
    painter.restore();
}

void PaintFlatGroupFrame(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                         const QColor& face, const QColor& border, const QColor& captionColour)
{
    PaintFlatGroupFrame(painter, rect, CaptionLayout(caption, font), face, border, captionColour);
}
