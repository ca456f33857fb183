#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;

// A picture kept as the routine that draws it, so that it is drawn at the device pixel ratio of
// the screen that shows it: at a ratio of 2 as crisp as the text beside it rather than the 1×
// picture enlarged. It is drawn when first asked for, so a picture never shown costs nothing.
class ScaledPicture {
public:
    enum class Ground { Opaque, Transparent };  // transparent: only what the routine draws covers
    using Routine = std::function<void(QPainter&)>;  // draws in the picture's own coordinates

    ScaledPicture() = default;
    ScaledPicture(QSize size, Ground ground, Routine routine);

    QSize Size() const { return size_; }

    // The picture for a device pixel ratio; drawn again only when asked for another ratio.
    const QPixmap& At(qreal ratio) const;
    // Draws it with its top-left corner at `topLeft`, at the ratio of the painter's device.
    void Draw(QPainter& painter, QPoint topLeft) const;
    // Runs the routine itself on `painter`, from the painter's origin.
    void Paint(QPainter& painter) const;

    // How many device pixels one unit of the painter's coordinates spans.
    static qreal RatioOf(const QPainter& painter);

private:
    QSize size_;
    Ground ground_ = Ground::Transparent;
    Routine routine_;
    mutable QPixmap pixmap_;
};
