/*
 * Implements FlatButton. QAbstractButton keeps the pressed state and the click logic, while this
 * code tracks whether the pointer is inside, maps that flag and isDown() to a FlatButtonState, and
 * hands painting to PaintFlatButton. Enter, leave and move events set the pointer flag, hiding
 * clears it, and each change schedules a repaint.
 */
#include "flat_button.h"

#include "desktop_colours.h"
#include "enter_key.h"
#include "focus_mark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

FlatButton::FlatButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
    , colours_{.color = kButtonFaceColour,
               .colorFocused = kButtonFaceColour,
               .colorDown = kButtonFaceColour,
               .colorBorder = kButtonShadowColour,
               .colorHighLight = Qt::white,
               .colorShadow = Qt::black,
               .fontColor = Qt::black}
{
    setText(text);
    // Tab focus only, so a mouse click never takes the keyboard from another widget.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    // Mouse events are not passed on to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
}

void FlatButton::setColours(const FlatButtonColours& colours)
{
    colours_ = colours;
    update();
}

void FlatButton::setColour(QColor FlatButtonColours::*role, const QColor& colour)
{
    // An unchanged colour skips the repaint.
    if (colours_.*role == colour)
        return;
    colours_.*role = colour;
    update();
}

FlatButtonState FlatButton::state() const
{
    // A held press takes precedence over the pointer being inside.
    if (isDown())
        return FlatButtonState::Pressed;
    return pointerInside_ ? FlatButtonState::UnderPointer : FlatButtonState::AtRest;
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A null icon gives a null pixmap, which PaintFlatButton draws as no icon and no spacing.
    const QPixmap pixmap = icon().isNull() ? QPixmap() : icon().pixmap(iconSize());
    PaintFlatButton(painter, rect(), colours_, state(), text(), font(), pixmap);
    if (hasFocus() && FocusMark::Shown())
        PaintFocusMark(painter, rect().adjusted(2, 2, -2, -2));
}

void FlatButton::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainEnter(*event)) {
        // Enter clicks here; every other key, Space among them, goes to QAbstractButton.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void FlatButton::enterEvent(QEnterEvent* event)
{
    pointerInside_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event)
{
    pointerInside_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void FlatButton::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    // Accepted after the base call, so the move is kept from the parent.
    event->accept();
    // Computed from the position so the flag follows a drag with a mouse button held, when no
    // leave event comes.
    if (const bool inside = rect().contains(event->position().toPoint()); inside != pointerInside_) {
        pointerInside_ = inside;
        update();
    }
    emit mouseMoved(event->position().toPoint());
}

// Hidden under the pointer, the button is sent no leave event.
void FlatButton::hideEvent(QHideEvent* event)
{
    pointerInside_ = false;
    QAbstractButton::hideEvent(event);
}
