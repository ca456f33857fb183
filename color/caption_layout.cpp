/*
 * Lays a caption out once in lines of unbounded width and records each line's bottom and width.
 * Draw then works out from that record how many lines fit, where centred text starts and whether a
 * clip is needed. The constructor does all the layout and Draw only reads it, so one CaptionLayout
 * can be drawn any number of times.
 */
#include "caption_layout.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace {

// Wide enough that a caption breaks only where it holds a line break.
constexpr qreal kUnboundedLineWidth = 0x01000000;

QString WithLineSeparators(QString caption)
{
    // QTextLayout breaks lines at QChar::LineSeparator, so each '\n' is turned into one.
    caption.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return caption;
}

}  // namespace

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font)
    : layout_(WithLineSeparators(caption), font)
{
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    const qreal leading = QFontMetricsF(font).leading();
    // Starting at minus the leading puts the first line at 0; each later line sits one leading
    // below the previous line's bottom.
    qreal height = -leading;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(kUnboundedLineWidth);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines_.push_back({height, line.naturalTextWidth()});
    }
    layout_.endLayout();
}

void CaptionLayout::Draw(QPainter& painter, const QRect& rect, bool centred, const QColor& colour) const
{
    // As drawText does: the lines from the one that reaches the bottom edge on are left out.
    const QRectF area(rect);
    std::size_t shown = 0;
    qreal width = 0;
    qreal height = 0;
    while (shown < lines_.size()) {
        width = std::max(width, lines_[shown].width);
        height = lines_[shown++].bottom;
        // The line that reaches the bottom edge is still counted and drawn, clipped; only the
        // lines after it are dropped.
        if (height >= area.height())
            break;
    }

    qreal left = 0;
    const QTransform& transform = painter.transform();
    if (centred) {
        left = (area.width() - width) / 2;
        // Under a pure scale the start is rounded to a whole device pixel. For example, a left of
        // 10.3 at scale 2 becomes 20.6, rounds to 21, and gives 10.5.
        if (transform.type() <= QTransform::TxScale && transform.m11() != 0)
            left = qRound(left * transform.m11()) / transform.m11();
    }
    // Saving the painter and setting a clip happen only when the text overflows the rectangle.
    const bool clip = !area.contains(QRectF(area.x() + left, area.y(), width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.setPen(colour);
    for (std::size_t i = 0; i < shown; ++i) {
        const QTextLine line = layout_.lineAt(static_cast<int>(i));
        const qreal lineLeft = centred ? (area.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(&painter, QPointF(area.x() + lineLeft, area.y()));
    }
    if (clip)
        painter.restore();
}
