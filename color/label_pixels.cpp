#include "label_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Room around the rectangle for a drawing that strays out of it: more than any glyph of the
// window font reaches past its advance.
constexpr int kStrayMargin = 16;

// The image the painter's drawing lands on, if it is one whose pixels a copy reproduces exactly.
const QImage* DeviceImage(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
}

// Whether kept pixels, copied through this painter, land unblended on whole pixels of such an image.
bool CopiesExactly(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    return DeviceImage(painter) && transform.type() <= QTransform::TxTranslate
        && transform.dx() == std::floor(transform.dx()) && transform.dy() == std::floor(transform.dy())
        && painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The part of `rect` that this painter ever shows, on its device; none if this paint leaves out
// some of it. The painter's own clip is the label's screen, the same at every paint.
std::optional<QRegion> ShownOnDevice(const QPainter& painter, const QRect& rect)
{
    QRegion shown(rect);
    if (painter.hasClipping())
        shown &= painter.clipRegion();
    shown = painter.deviceTransform().map(shown) & DeviceImage(painter)->rect();
    const QRegion painted = painter.paintEngine()->systemClip();
    if (!painted.isEmpty() && !(shown - painted).isEmpty())
        return std::nullopt;
    return shown;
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

// Whether `device` shows in `shown` what `kept` holds, `kept` lying on the device at `topLeft`.
bool SamePixels(const QImage& device, const QRegion& shown, const QImage& kept, QPoint topLeft)
{
    for (const QRect& part : shown) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto* onDevice = reinterpret_cast<const QRgb*>(device.constScanLine(y));
            const auto* onKept = reinterpret_cast<const QRgb*>(kept.constScanLine(y - topLeft.y()));
            for (int x = part.left(); x <= part.right(); ++x) {
                if ((onDevice[x] | 0xff000000) != (onKept[x - topLeft.x()] | 0xff000000))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

void LabelPixels::Paint(QPainter& painter, const QRect& rect, const LabelLook& look, const Drawing& draw)
{
    if (!LooksAsBefore(rect, look))
        Remember(rect, look);
    const bool keepable = !rect.isEmpty() && !unkeepable_ && CopiesExactly(painter);
    if (keepable && !pixels_.isNull()) {
        painter.drawImage(rect.topLeft(), pixels_);
        return;
    }
    if (keepable && drawn_)
        DrawAndKeep(painter, rect, draw);
    else
        draw(painter);
    drawn_ = true;
}

bool LabelPixels::LooksAsBefore(const QRect& rect, const LabelLook& look) const
{
    return rect.size() == size_ && look.face == face_ && look.ink == ink_ && look.caption == caption_;
}

void LabelPixels::Remember(const QRect& rect, const LabelLook& look)
{
    caption_.assign(look.caption);
    size_ = rect.size();
    face_ = look.face;
    ink_ = look.ink;
    drawn_ = false;
    unkeepable_ = false;
    pixels_ = QImage();
}

// Draws the label on the painter, and on a transparent ground with room around it; keeps the
// latter's pixels if they cover the rectangle exactly and are what the painter's device shows.
// A label that this paint leaves partly out is left to a later drawing to decide.
void LabelPixels::DrawAndKeep(QPainter& painter, const QRect& rect, const Drawing& draw)
{
    draw(painter);
    const std::optional<QRegion> shown = ShownOnDevice(painter, rect);
    if (!shown)
        return;

    QImage probe(rect.size() + QSize(2 * kStrayMargin, 2 * kStrayMargin), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter onProbe(&probe);
        onProbe.translate(kStrayMargin - rect.x(), kStrayMargin - rect.y());
        draw(onProbe);
    }
    const QRect inside(QPoint(kStrayMargin, kStrayMargin), rect.size());
    // Opaque throughout, so the copy needs no blending: it is copied line by line.
    QImage kept = probe.copy(inside).convertToFormat(QImage::Format_RGB32);
    const QPoint topLeft = painter.deviceTransform().map(rect.topLeft());
    if (!StaysInside(probe, inside) || !SamePixels(*DeviceImage(painter), *shown, kept, topLeft)) {
        unkeepable_ = true;
        return;
    }
    pixels_ = std::move(kept);
}
