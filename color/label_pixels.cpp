#include "label_pixels.h"

#include <QPainter>

#include <cmath>

namespace {

// Room around the rectangle for a drawing that strays out of it: more than any glyph of the
// window font reaches past its advance.
constexpr int kStrayMargin = 16;

// Whole device pixels: the painter only moves its drawing by whole pixels, so kept pixels land
// where the drawing's own would.
bool OnWholePixels(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
        && transform.dy() == std::floor(transform.dy());
}

// Whether the drawing covered `inside` with opaque pixels and left all around it untouched.
bool StaysInside(const QImage& probe, const QRect& inside)
{
    for (int y = 0; y < probe.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != (inside.contains(x, y) ? 255 : 0))
                return false;
        }
    }
    return true;
}

} // namespace

void LabelPixels::Paint(QPainter& painter, const QRect& rect, const LabelLook& look, const Drawing& draw)
{
    if (!LooksAsBefore(rect, look)) {
        caption_.assign(look.caption);
        size_ = rect.size();
        face_ = look.face;
        ink_ = look.ink;
        drawn_ = false;
        spills_ = false;
        pixels_ = QImage();
    }
    const bool keepable = OnWholePixels(painter) && !rect.isEmpty() && !spills_;
    if (keepable && drawn_ && pixels_.isNull())
        Keep(rect, draw);
    drawn_ = true;
    if (keepable && !pixels_.isNull())
        painter.drawImage(rect.topLeft(), pixels_);
    else
        draw(painter);
}

bool LabelPixels::LooksAsBefore(const QRect& rect, const LabelLook& look) const
{
    return rect.size() == size_ && look.face == face_ && look.ink == ink_ && look.caption == caption_;
}

// Draws the label on a transparent ground with room around it, and keeps what it covers if it
// covers its rectangle exactly.
void LabelPixels::Keep(const QRect& rect, const Drawing& draw)
{
    QImage probe(rect.size() + QSize(2 * kStrayMargin, 2 * kStrayMargin), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.translate(kStrayMargin - rect.x(), kStrayMargin - rect.y());
        draw(painter);
    }
    const QRect inside(QPoint(kStrayMargin, kStrayMargin), rect.size());
    if (!StaysInside(probe, inside)) {
        spills_ = true;
        return;
    }
    // Opaque throughout, so the copy needs no blending: it is copied line by line.
    pixels_ = probe.copy(inside).convertToFormat(QImage::Format_RGB32);
}
