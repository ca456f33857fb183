#include "title_strip.h"

#include <QMouseEvent>
#include <QPainter>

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
void TitleStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        grabOffset_ = event->globalPosition().toPoint() - window()->pos();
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
