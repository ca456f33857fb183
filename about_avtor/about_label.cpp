/*
 * A label of the about window that accepts every mouse event it gets, so none reaches the widget
 * beneath. It reports moves with the pointer's position and counts a left release inside it, or a
 * plain Enter, as a click. Its text colour lives in the palette's WindowText role.
 */
#include "about_label.h"

#include "enter_key.h"
#include "focus_mark.h"
#include "palette_colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

AboutLabel::AboutLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // Moves are reported even with no button held.
    setMouseTracking(true);
}

QColor AboutLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void AboutLabel::setFontColor(const QColor& colour)
{
    SetPaletteColour(*this, QPalette::WindowText, colour);
}

void AboutLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved(event->position().toPoint());
}

void AboutLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepted so the press stops here and never reaches the window beneath.
    event->accept();
}

// A press dragged off the label before release is no click, as with a button.
void AboutLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void AboutLabel::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainEnter(*event)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void AboutLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus() && FocusMark::Shown()) {
        QPainter painter(this);
        // Inset by a pixel on every side so the mark lies wholly inside the label.
        PaintFocusMark(painter, rect().adjusted(1, 1, -1, -1));
    }
}
