/*
 * Lays a caption out with QTextLayout once, at construction, and replays it in Draw with the line
 * placement, centring and clipping that QPainter::drawText applies for left or horizontally
 * centred, top or vertically centred text. The constructor records each line's bottom and natural
 * width in lines_. Draw reads lines_ to choose how many lines to show, the block's offsets and
 * whether to clip. Advance measures the width on first call and caches it.
 */
#include "caption_layout.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Wide enough that a caption breaks only where it holds a line break.
constexpr qreal kUnboundedLineWidth = 0x01000000;

// The layout breaks lines at QChar::LineSeparator, so each '\n' of the caption is turned into one
// to break where the caption does.
QString WithLineSeparators(QString caption)
{
    caption.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return caption;
}

// Offsets are rounded to whole device pixels as drawText rounds them.
qreal OnDevicePixels(qreal offset, const QPainter& painter, qreal scale)
{
    // Under rotation, shear or perspective, or with a zero scale that would divide by zero, the
    // offset is kept as is. Example: offset 2.3 at scale 1 gives 2; offset 2.5 at scale 2 gives
    // qRound(5) / 2 = 2.5.
    if (painter.transform().type() > QTransform::TxScale || scale == 0)
        return offset;
    return qRound(offset * scale) / scale;
}

}  // namespace

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font)
    : caption_(caption)
    , font_(font)
    , layout_(WithLineSeparators(caption), font)
{
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    const qreal leading = QFontMetricsF(font).leading();
    // Starting at minus the leading makes the first line's ceil(height + leading) land at 0. Each
    // later line then sits one leading below the previous bottom, rounded up. Example: bottom 14.6
    // with leading 1 puts the next top at ceil(15.6) = 16.
    qreal height = -leading;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(kUnboundedLineWidth);
        height = std::ceil(height + leading);  // as drawText does, each line starts on a whole pixel
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        lines_.push_back({height, line.naturalTextWidth()});
    }
    layout_.endLayout();
}

int CaptionLayout::Advance() const
{
    // Measured with QFontMetrics rather than the layout, so the value equals horizontalAdvance.
    // The cache is mutable so that a const Advance can fill it.
    if (!advance_)
        advance_ = QFontMetrics(font_).horizontalAdvance(caption_);
    return *advance_;
}

void CaptionLayout::Draw(QPainter& painter, const QRect& rect, int flags, const QColor& colour) const
{
    // As drawText does: when clipping, the lines from the one that reaches the bottom edge on are
    // left out.
    const bool mayClip = !(flags & Qt::TextDontClip);
    const QRectF area(rect);
    std::size_t shown = 0;
    qreal width = 0;
    qreal height = 0;
    // Keeps the widest shown line and the bottom of the last shown one. With clipping, the line
    // whose bottom reaches the rectangle's height is still counted, and the lines after it are
    // dropped.
    while (shown < lines_.size()) {
        width = std::max(width, lines_[shown].width);
        height = lines_[shown++].bottom;
        if (mayClip && height >= area.height())
            break;
    }

    const bool centred = flags & Qt::AlignHCenter;
    const qreal left = centred ? OnDevicePixels((area.width() - width) / 2, painter, painter.transform().m11()) : 0;
    // The negated offset is rounded and then negated back, so a half pixel rounds upward. Example:
    // rect height 14 and block 15 give 0.5, qRound gives 1, and top becomes -1.
    const qreal top = (flags & Qt::AlignVCenter)
        ? -OnDevicePixels(-(area.height() - height) / 2, painter, painter.transform().m22())
        : 0;
    // Clipping is set up only when the placed block spills out of the rectangle. This spares a
    // save and restore for captions that fit.
    const bool clip = mayClip && !area.contains(QRectF(area.x() + left, area.y() + top, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.setPen(colour);
    // line.draw adds the line's own position set in the constructor, so only the block's top
    // offset is passed. Each line is centred on its own advance, not on the widest line.
    for (std::size_t i = 0; i < shown; ++i) {
        const QTextLine line = layout_.lineAt(static_cast<int>(i));
        const qreal lineLeft = centred ? (area.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(&painter, QPointF(area.x() + lineLeft, area.y() + top));
    }
    if (clip)
        painter.restore();
}
