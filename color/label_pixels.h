#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>
#include <string>
#include <string_view>

class QPainter;

// Everything a label's pixels depend on besides its font and alignment, which a label keeps.
struct LabelLook {
    std::string_view caption;
    QRgb face = 0;  // opaque: the label covers its whole rectangle
    QRgb ink = 0;
};

// One label's drawing, kept as pixels once it has been drawn twice alike, so that repaints which
// change nothing about it copy them instead of laying glyphs over the face again. The first
// drawing after a change is drawn as before and costs no more. Pixels are kept only where they
// are exactly what the drawing gives: the second drawing is also made on a transparent ground
// with room around it, and kept only if it stays inside the label's rectangle and matches, pixel
// for pixel, what the same drawing just put on the painter's own device (a window may draw its
// glyphs otherwise than an image does). Kept pixels are copied only onto 32-bit images through
// painters that place them on whole device pixels without blending.
class LabelPixels {
public:
    using Drawing = std::function<void(QPainter&)>;

    // Draws the label at `rect` with `draw`, or copies its pixels as kept from an earlier drawing
    // of the same look and size. The painter clips the label alike at every paint (to its screen):
    // only what that clip shows is checked against the device.
    void Paint(QPainter& painter, const QRect& rect, const LabelLook& look, const Drawing& draw);

private:
    bool LooksAsBefore(const QRect& rect, const LabelLook& look) const;
    void Remember(const QRect& rect, const LabelLook& look);
    void DrawAndKeep(QPainter& painter, const QRect& rect, const Drawing& draw);

    std::string caption_;
    QSize size_;
    QRgb face_ = 0;
    QRgb ink_ = 0;
    bool drawn_ = false;
    bool unkeepable_ = false;  // the drawing strays out of the rectangle or differs on the device
    QImage pixels_;
};
