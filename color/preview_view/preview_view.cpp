/*
 * Shows the preview model through PreviewPainter and turns pointer and key events into hover,
 * press, keyboard focus and click signals for its elements. Three pointers into the model's
 * elements hold the view's state: over_ for the pointer, pressed_ for a held left button and
 * focused_ for the keyboard. Each change of one of them repaints only the rectangles WindowRect
 * gives for the elements involved. Tab and Shift+Tab follow KeyboardOrder and the arrows follow
 * NearestInDirection. A move by key also shows the element's hint through FlatHint and is
 * announced to readers while the view has focus.
 */
#include "preview_view.h"

#include "element_command_table.h"
#include "enter_key.h"
#include "flat_hint.h"
#include "focus_mark.h"
#include "keyboard_order.h"
#include "preview_accessible.h"
#include "window_rect.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

PreviewView::PreviewView(PreviewModel& model, FlatHint& hint, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , hint_(hint)
    , painter_(model)
{
    // Tracking delivers moves with no button held, which the hover highlight of flat buttons and
    // the cursor over swatches need.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    FocusMark::Watch();
    InstallPreviewAccessibility();
    // The measure must be in place before the labels are measured below. The change listener is
    // installed only after that, so the measuring reaches no ElementChanged.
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
    // Both an empty pressed_ and a press on the bare window come out as nullptr, which means
    // nothing is drawn pressed.
    const PreviewElement* pressed = pressed_.value_or(nullptr);
    painter_.Paint(painter, event->region(), PreviewPointer{over_, pressed});
    if (focused_ && hasFocus() && FocusMark::Shown())
        PaintFocusMark(painter, WindowRect(model_, *focused_));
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
    if (element == over_)
        return;
    // The old and the new element are both repainted, but only flat buttons, because
    // UpdateFlatButton skips every other kind.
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
    // A press on the bare window still sets pressed_, holding nullptr, so the release can tell it
    // from a press made outside the view.
    pressed_ = ElementAt(event->position().toPoint());
    UpdateFlatButton(*pressed_);
}

// A click is a press and a release on the same element, or both on the bare window.
void PreviewView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a recorded left press here, such as one that went down outside the view,
    // clicks nothing.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    const PreviewElement* pressed = *pressed_;
    // Cleared before the signals, so the flat button is repainted as released before whatever the
    // click starts.
    pressed_.reset();
    UpdateFlatButton(pressed);
    // For example, a press on one swatch and a release on another gives no click, and a press and
    // a release both on the bare window give bareWindowClicked.
    if (ElementAt(event->position().toPoint()) != pressed)
        return;
    if (!pressed) {
        emit bareWindowClicked();
        return;
    }
    // The keyboard goes on from the element last clicked.
    if (FindElementCommand(pressed->name))
        SetFocused(pressed);
    emit elementClicked(*pressed);
}

void PreviewView::leaveEvent(QEvent*)
{
    SetPointerOver(nullptr);
}

void PreviewView::FocusElement(const PreviewElement& element)
{
    setFocus(Qt::OtherFocusReason);
    SetFocused(&element);
}

void PreviewView::PressElement(const PreviewElement& element)
{
    emit elementClicked(element);
}

// The mark lies just outside the element. While the pointer is in use there is none to draw or
// wipe: a click repaints no more than its colours.
void PreviewView::UpdateFocusMark()
{
    // The one-pixel margin on each side covers the mark drawn just outside the element.
    if (focused_ && FocusMark::Shown())
        update(WindowRect(model_, *focused_).adjusted(-1, -1, 1, 1));
}

void PreviewView::SetFocused(const PreviewElement* element)
{
    if (element == focused_)
        return;
    UpdateFocusMark();
    focused_ = element;
    UpdateFocusMark();
    // Announced only while the view holds the keyboard; focusInEvent announces an element set
    // while it did not.
    if (focused_ && hasFocus())
        AnnouncePreviewFocus(*this, *focused_);
}

// Just below the element's top left corner, where a pointer resting on it would bring it.
void PreviewView::SetFocusedByKey(const PreviewElement* element)
{
    SetFocused(element);
    const QRect rect = WindowRect(model_, *element);
    // For a 30×5 element at (10, 20) the hint goes to (18, 25), in screen coordinates from
    // mapToGlobal.
    hint_.showForKeyboard(QString::fromStdString(model_.HintOf(*element)),
                          mapToGlobal(rect.topLeft() + QPoint(std::min(rect.width(), 8), std::min(rect.height(), 8))));
}

// Tab into the view starts at its first element, Shift+Tab at its last.
void PreviewView::focusInEvent(QFocusEvent* event)
{
    // Clicks never give the view focus under TabFocus, so any other reason, as FocusElement's,
    // keeps the element already chosen and only announces it.
    const std::vector<const PreviewElement*> order = KeyboardOrder(model_);
    if (event->reason() == Qt::TabFocusReason)
        SetFocusedByKey(order.front());
    else if (event->reason() == Qt::BacktabFocusReason)
        SetFocusedByKey(order.back());
    else if (focused_)
        AnnouncePreviewFocus(*this, *focused_);
    // With hasFocus() now true, the mark's area is repainted so paintEvent can draw it; on focus
    // out the same area is repainted without it.
    UpdateFocusMark();
}

void PreviewView::focusOutEvent(QFocusEvent*)
{
    UpdateFocusMark();
}

// Tab walks the elements; past the last one it goes on to the window's next widget.
bool PreviewView::focusNextPrevChild(bool next)
{
    // False at either end of the order hands the key back to Qt, which moves on to the window's
    // next widget.
    if (hasFocus() && MoveInOrder(next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

bool PreviewView::MoveInOrder(bool next)
{
    const std::vector<const PreviewElement*> order = KeyboardOrder(model_);
    if (!focused_) {
        SetFocusedByKey(next ? order.front() : order.back());
        return true;
    }
    const auto at = std::ranges::find(order, focused_);
    // An element missing from the order gives no place to step from, so Qt moves the focus on.
    if (at == order.end())
        return false;
    // For an order of three elements, Tab on the third or Shift+Tab on the first leaves the view.
    if (next ? at + 1 == order.end() : at == order.begin())
        return false;
    SetFocusedByKey(next ? *(at + 1) : *(at - 1));
    return true;
}

void PreviewView::keyPressEvent(QKeyEvent* event)
{
    struct ArrowRow {
        int key;
        KeyboardDirection direction;
    };
    static constexpr std::array kArrows{
        ArrowRow{Qt::Key_Left, KeyboardDirection::Left},
        ArrowRow{Qt::Key_Right, KeyboardDirection::Right},
        ArrowRow{Qt::Key_Up, KeyboardDirection::Up},
        ArrowRow{Qt::Key_Down, KeyboardDirection::Down},
    };
    // Any modifier but the keypad one goes to the base class, so keypad arrows and keypad Enter
    // still work here.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (const auto* arrow = std::ranges::find(kArrows, key, &ArrowRow::key); arrow != kArrows.end()) {
        // The first arrow press lands on the first element in order, whichever arrow it is.
        if (!focused_)
            SetFocusedByKey(KeyboardOrder(model_).front());
        else if (const PreviewElement* next = NearestInDirection(model_, *focused_, arrow->direction))
            SetFocusedByKey(next);
        return;
    }
    // Enter and Space are used up even with no element focused.
    if (IsPlainEnter(*event) || key == Qt::Key_Space) {
        if (focused_)
            PressElement(*focused_);
        return;
    }
    QWidget::keyPressEvent(event);
}
