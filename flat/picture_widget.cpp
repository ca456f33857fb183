/*
 * Shows a ScaledPicture at the picture's own fixed size, drawn from the top-left corner at the
 * painter's ratio.
 */
#include "picture_widget.h"

#include <QPainter>

#include <utility>

PictureWidget::PictureWidget(ScaledPicture picture, QWidget* parent)
    : QWidget(parent)
    , picture_(std::move(picture))
{
    setFixedSize(picture_.Size());
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.Draw(painter, QPoint());
}
