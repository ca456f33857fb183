#include "flat_group_box.h"

#include "flat_edges.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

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
    const QFontMetrics metrics(font());
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    PaintFlatEdges(painter, frame, colorBorder_, colorBorder_);
    if (title_.isEmpty())
        return;

    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title_) + 2 * kCaptionPadding, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title_);
}

void FlatGroupBox::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over children that do not track the pointer bubble up to here; they
    // are not over the box's free area.
    event->accept();
    if (childAt(event->position().toPoint()) == nullptr)
        emit mouseMoved(event->position().toPoint());
}
