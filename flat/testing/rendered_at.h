#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <functional>
#include <vector>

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

// The device pixels along the left, right and bottom edges of `image`, from row `top` down, that
// are not `colour`: where a window's border strips leave a gap.
inline std::vector<QPoint> EdgePixelsOtherThan(const QImage& image, const QColor& colour, int top)
{
    std::vector<QPoint> others;
    const auto check = [&](int x, int y) {
        if (image.pixelColor(x, y) != colour)
            others.emplace_back(x, y);
    };
    for (int y = top; y < image.height(); ++y) {
        check(0, y);
        check(image.width() - 1, y);
    }
    for (int x = 1; x < image.width() - 1; ++x)
        check(x, image.height() - 1);
    return others;
}
