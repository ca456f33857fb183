/*
 * Makes a drawn picture behave like a control: with mouse tracking on, every pointer move emits
 * pointerMoved, and a left release inside its bounds emits clicked.
 */
#include "picture_box.h"

#include <QMouseEvent>

#include <utility>

PictureBox::PictureBox(ScaledPicture picture, QWidget* parent)
    : PictureWidget(std::move(picture), parent)
{
    setMouseTracking(true);
}

void PictureBox::mouseMoveEvent(QMouseEvent*)
{
    emit pointerMoved();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
