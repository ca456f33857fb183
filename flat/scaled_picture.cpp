/*
 * Caches a ScaledPicture as one pixmap for the last ratio asked for. At redraws only when the
 * ratio changes, Draw takes the ratio from the painter's device transform, and Paint skips the
 * cache.
 */
#include "scaled_picture.h"

#include <QPainter>

#include <cmath>
#include <utility>

ScaledPicture::ScaledPicture(QSize size, Ground ground, Routine routine)
    : size_(size)
    , ground_(ground)
    , routine_(std::move(routine))
{
}

const QPixmap& ScaledPicture::At(qreal ratio) const
{
    // Without a routine the pixmap is never drawn and stays null.
    if (!routine_ || (!pixmap_.isNull() && pixmap_.devicePixelRatio() == ratio))
        return pixmap_;
    // Rounded up: at a ratio of 1.5 the last half pixel of the picture is still there.
    pixmap_ = QPixmap(static_cast<int>(std::ceil(size_.width() * ratio)),
                      static_cast<int>(std::ceil(size_.height() * ratio)));
    pixmap_.setDevicePixelRatio(ratio);
    // An opaque ground is left unfilled, so the routine has to cover every pixel itself.
    if (ground_ == Ground::Transparent)
        pixmap_.fill(Qt::transparent);
    QPainter painter(&pixmap_);
    routine_(painter);
    return pixmap_;
}

void ScaledPicture::Draw(QPainter& painter, QPoint topLeft) const
{
    if (routine_)
        painter.drawPixmap(topLeft, At(RatioOf(painter)));
}

void ScaledPicture::Paint(QPainter& painter) const
{
    if (routine_)
        routine_(painter);
}

qreal ScaledPicture::RatioOf(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    // The length of the transform's first column: 2 on a 2× device, and still the scale when the
    // painter is rotated.
    const qreal ratio = std::hypot(transform.m11(), transform.m12());
    return ratio > 0 ? ratio : 1;
}
