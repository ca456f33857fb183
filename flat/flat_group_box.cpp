#include "flat_group_box.h"

#include "flat_group_frame.h"

#include <QMouseEvent>
#include <QPainter>

FlatGroupBox::FlatGroupBox(const QString& title, QWidget* parent)
    : QWidget(parent)
    , title_(title)
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void FlatGroupBox::setTitle(const QString& title)
{
    title_ = title;
    update();
}

void FlatGroupBox::setColorBorder(const QColor& colour)
{
    colorBorder_ = colour;
    update();
}

void FlatGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFlatGroupFrame(painter, rect(), title_, font(), palette().color(QPalette::Window), colorBorder_,
                        palette().color(QPalette::WindowText));
}

void FlatGroupBox::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over children that do not track the pointer bubble up to here; they
    // are not over the box's free area.
    event->accept();
    if (childAt(event->position().toPoint()) == nullptr)
        emit mouseMoved(event->position().toPoint());
}
