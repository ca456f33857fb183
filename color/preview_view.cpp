/*
 * Shows the preview model and turns pointer input into clicks on its elements. The constructor
 * gives the model a text measure built from the painter's fonts, sizes the auto-sized labels, and
 * then repaints whatever element the model reports as changed. `over_` tracks the element under
 * the pointer and `pressed_` tracks where the left button went down. Both are passed to the
 * painter, and when either changes only flat buttons are repainted, because their look depends on
 * the pointer. Hit tests go through the model, and a null result means the bare window.
 */
#include "preview_view.h"

#include "flat_hint.h"
#include "window_rect.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PreviewView::PreviewView(PreviewModel& model, FlatHint& hint, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , painter_(model)
{
    setMouseTracking(true);
    // The measure is installed before MeasureAutoSizedLabels, so the captions set there are
    // measured with this view's fonts.
    model_.SetTextMeasure([this](std::string_view caption, const TextStyle& style) {
        const QFontMetrics metrics(painter_.FontOf(style));
        return TextSize{metrics.horizontalAdvance(QString::fromUtf8(caption)),
                        metrics.height()};
    });
    MeasureAutoSizedLabels();
    model_.SetChangeListener([this](const PreviewElement& element) { ElementChanged(element); });
    hint.setHintSource(this, [this](QPoint position) {
        return QString::fromStdString(model_.HintAt(position.x(), position.y()));
    });
}

// The layout's sizes were measured in another font; the labels take the size of their captions here.
void PreviewView::MeasureAutoSizedLabels()
{
    for (const PreviewElement& element : model_.Elements()) {
        if (element.autoSize)
            model_.SetCaption(element.name, element.caption);
    }
}

void PreviewView::ElementChanged(const PreviewElement& element)
{
    // An auto-sized label may have shrunk: its whole screen is drawn again.
    const PreviewElement* container = element.autoSize ? model_.Find(element.parent) : &element;
    update(WindowRect(model_, *container));
}

void PreviewView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // This gives nullptr both when no button is held and when the press landed on the bare window.
    const PreviewElement* pressed = pressed_.value_or(nullptr);
    painter_.Paint(painter, event->region(), PreviewPointer{over_, pressed});
}

const PreviewElement* PreviewView::ElementAt(QPoint position) const
{
    return model_.HitTest(position.x(), position.y());
}

void PreviewView::UpdateFlatButton(const PreviewElement* element)
{
    if (element && element->kind == ElementKind::FlatButton)
        update(WindowRect(model_, *element));
}

void PreviewView::SetPointerOver(const PreviewElement* element)
{
    // Returning early on an unchanged element avoids repainting the same button on every move
    // within it.
    if (element == over_)
        return;
    // Both the button being left and the one being entered are repainted, because StateOf draws
    // only the button under the pointer as hovered or pressed.
    UpdateFlatButton(over_);
    over_ = element;
    UpdateFlatButton(over_);
    setCursor(element && element->kind == ElementKind::Swatch ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PreviewView::mouseMoveEvent(QMouseEvent* event)
{
    const PreviewElement* element = ElementAt(event->position().toPoint());
    SetPointerOver(element);
    if (!element)
        emit bareWindowPointerMoved();
}

void PreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = ElementAt(event->position().toPoint());
    // The stored element may be nullptr for the bare window, and UpdateFlatButton ignores it.
    UpdateFlatButton(*pressed_);
}

// A click is a press and a release on the same element, or both on the bare window.
void PreviewView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no recorded left press is ignored.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    const PreviewElement* pressed = *pressed_;
    // `pressed_` is cleared before the hit test, so the button is redrawn at rest even when the
    // release lands elsewhere.
    pressed_.reset();
    UpdateFlatButton(pressed);
    // For example, pressing on one button and releasing on another gives no click. Pressing and
    // releasing on the bare window compares nullptr with nullptr and emits bareWindowClicked.
    if (ElementAt(event->position().toPoint()) != pressed)
        return;
    if (pressed)
        emit elementClicked(*pressed);
    else
        emit bareWindowClicked();
}

void PreviewView::leaveEvent(QEvent*)
{
    // Without this, a button the pointer left through the widget's edge would stay drawn as
    // hovered.
    SetPointerOver(nullptr);
}
