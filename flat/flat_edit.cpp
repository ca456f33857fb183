/*
 * Makes a QLineEdit draw flat. The palette's Base follows the keyboard focus between two colours
 * and Text takes the font colour. A one-colour 1-pixel border is painted over the outermost pixels
 * after QLineEdit's own painting.
 */
#include "flat_edit.h"

#include "flat_edges.h"

#include <QPainter>

#include <limits>

FlatEdit::FlatEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    // The border is painted over the outermost pixels; keep the text off it.
    setTextMargins(1, 1, 1, 1);
    // Lifts QLineEdit's default limit of 32767 characters to the largest int.
    setMaxLength(std::numeric_limits<int>::max());
    setAttribute(Qt::WA_NoMousePropagation);
    applyColours();
}

void FlatEdit::setColor(const QColor& colour)
{
    color_ = colour;
    applyColours();
}

void FlatEdit::setColorFocused(const QColor& colour)
{
    colorFocused_ = colour;
    applyColours();
}

void FlatEdit::setColorBorder(const QColor& colour)
{
    colorBorder_ = colour;
    // The border is painted rather than held in the palette, so only a repaint is needed.
    update();
}

void FlatEdit::setFontColor(const QColor& colour)
{
    fontColor_ = colour;
    applyColours();
}

void FlatEdit::applyColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, hasFocus() ? colorFocused_ : color_);
    colours.setColor(QPalette::Text, fontColor_);
    setPalette(colours);
}

void FlatEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    PaintFlatEdges(painter, rect(), colorBorder_, colorBorder_);
}

void FlatEdit::focusInEvent(QFocusEvent* event)
{
    // Qt has already moved the focus when this event arrives, so hasFocus() gives applyColours the
    // new state.
    applyColours();
    QLineEdit::focusInEvent(event);
}

void FlatEdit::focusOutEvent(QFocusEvent* event)
{
    applyColours();
    QLineEdit::focusOutEvent(event);
}
