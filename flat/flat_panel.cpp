/*
 * Paints a panel face over its whole rect, then a light-over-dark edge; each colour setter only
 * repaints.
 */
#include "flat_panel.h"

#include "flat_edges.h"

#include <QPainter>

FlatPanel::FlatPanel(QWidget* parent)
    : QWidget(parent)
{
    // Mouse events the panel does not accept stay with it instead of reaching its parent.
    setAttribute(Qt::WA_NoMousePropagation);
}

void FlatPanel::setColor(const QColor& colour)
{
    color_ = colour;
    update();
}

void FlatPanel::setColorHighLight(const QColor& colour)
{
    colorHighLight_ = colour;
    update();
}

void FlatPanel::setColorShadow(const QColor& colour)
{
    colorShadow_ = colour;
    update();
}

void FlatPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    PaintFlatEdges(painter, rect(), colorHighLight_, colorShadow_);
}
