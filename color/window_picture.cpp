#include "window_picture.h"

#include "focus_mark.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// The window's children that make the picture, by name; each is drawn in the window's own
// stacking order, so what lies under another in the window lies under it here.
constexpr std::array<std::string_view, 7> kPictureParts{
    "preview", "pic1", "pic2", "Label42", "Label41", "Label40", "mxFlatFormTitle1",
};

bool IsPicturePart(const QWidget& child)
{
    const QByteArray name = child.objectName().toLatin1();
    return std::ranges::find(kPictureParts, std::string_view(name.constData(), name.size())) != kPictureParts.end();
}

} // namespace

QPixmap WindowPicture(QWidget& window, qreal ratio)
{
    QPixmap picture(static_cast<int>(std::ceil(window.width() * ratio)),
                    static_cast<int>(std::ceil(window.height() * ratio)));
    picture.setDevicePixelRatio(ratio);
    const FocusMark::LeftOut noFocusMark;
    window.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Not isVisible(): the window itself may be hidden.
        if (!child->isWindow() && !child->isHidden() && IsPicturePart(*child))
            child->render(&picture, child->pos(), QRegion(), QWidget::DrawChildren);
    }
    return picture;
}
