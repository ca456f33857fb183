#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <functional>

// A transparent image of `size` in device-independent pixels at a device pixel ratio, rounded up
// as a screen rounds a window: at 1.5 a window 211 pixels high takes 317 device pixels.
inline QImage ImageAt(QSize size, qreal ratio)
{
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The widget as a screen of that device pixel ratio shows it. Without flags: only the widget's own
// drawing, without its background and children, over a transparent ground.
inline QImage RenderedAt(QWidget& widget, qreal ratio, QWidget::RenderFlags flags = {})
{
    QImage image = ImageAt(widget.size(), ratio);
    widget.render(&image, QPoint(), QRegion(), flags);
    return image;
}

// What `paint` draws at that ratio, straight onto the image.
inline QImage PaintedAt(QSize size, qreal ratio, const std::function<void(QPainter&)>& paint)
{
    QImage image = ImageAt(size, ratio);
    QPainter painter(&image);
    paint(painter);
    return image;
}
