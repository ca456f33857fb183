/*
 * Draws a window's background and then each part that is not hidden onto a pixmap at `ratio`.
 */
#include "window_picture.h"

#include "focus_mark.h"

#include <QWidget>

#include <cmath>

QPixmap WindowPicture(QWidget& window, std::span<QWidget* const> parts, qreal ratio)
{
    // Sizes round up, so a width of 5 at 1.5 gives 8 pixels and half-pixel edges are covered.
    QPixmap picture(static_cast<int>(std::ceil(window.width() * ratio)),
                    static_cast<int>(std::ceil(window.height() * ratio)));
    picture.setDevicePixelRatio(ratio);
    // Kept alive over both renders so the focus mark is left out of them.
    const FocusMark::LeftOut noFocusMark;
    window.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (QWidget* part : parts) {
        // Not isVisible(): the window itself may be hidden.
        if (!part->isHidden())
            part->render(&picture, part->pos(), QRegion(), QWidget::DrawChildren);
    }
    return picture;
}
