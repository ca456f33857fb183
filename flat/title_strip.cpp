#include "title_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

TitleStrip::TitleStrip(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void TitleStrip::setPicture(ScaledPicture picture)
{
    picture_ = std::move(picture);
    update();
}

void TitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.Draw(painter, QPoint());
}

// A press on a hosted button never gets here: the button takes it.
// Where the window system moves windows itself (any Wayland compositor, an X window manager),
// it is asked to, as a program cannot place its own window there; it keeps the grabbed point
// under the pointer. Where it refuses (an X server with no window manager), the strip moves
// the window itself.
void TitleStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QWindow* handle = window()->windowHandle();
        if (handle == nullptr || !handle->startSystemMove())
            grabOffset_ = event->globalPosition().toPoint() - window()->pos();
    }
    event->accept();
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (grabOffset_)
        window()->move(event->globalPosition().toPoint() - *grabOffset_);
    event->accept();
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    grabOffset_.reset();
    event->accept();
}
