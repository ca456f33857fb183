#pragma once

#include "preview_painter.h"
#include "readable_preview.h"

#include <QWidget>

#include <optional>

class FlatHint;

// The phone mock-ups and the swatch panel, drawn from the preview model, over the whole client
// area of the window. Where the model's hit test finds no element, the pointer is on the bare window.
// It takes the keyboard by Tab only: Tab and Shift+Tab walk its elements that take a click in
// reading order, the arrows move inside a screen, Enter and Space click. Once a key moved the
// focus, the focused element wears the focus mark.
class PreviewView : public QWidget, public ReadablePreview {
    Q_OBJECT

public:
    // Feeds the model with this view's font metrics, so auto-sized labels fit their captions, and
    // redraws whatever the model reports changed. `hint` shows the hints of the elements.
    PreviewView(PreviewModel& model, FlatHint& hint, QWidget* parent);

    QWidget& Widget() override { return *this; }
    const PreviewModel& Model() const override { return model_; }

    // The element the keyboard is on; nullptr until the keyboard or a click chose one.
    const PreviewElement* FocusedElement() const override { return focused_; }
    // Puts the keyboard on the element, taking the focus for the view.
    void FocusElement(const PreviewElement& element) override;
    // Does what a click on the element does.
    void PressElement(const PreviewElement& element) override;

signals:
    void elementClicked(const PreviewElement& element);
    void bareWindowClicked();
    void bareWindowPointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void SetFocused(const PreviewElement* element);
    // The keyboard moved onto the element: its hint shows as under the pointer.
    void SetFocusedByKey(const PreviewElement* element);
    void UpdateFocusMark();
    bool MoveInOrder(bool next);
    void ElementChanged(const PreviewElement& element);
    void MeasureAutoSizedLabels();
    void SetPointerOver(const PreviewElement* element);
    void UpdateFlatButton(const PreviewElement* element);
    const PreviewElement* ElementAt(QPoint position) const;

    PreviewModel& model_;
    FlatHint& hint_;
    PreviewPainter painter_;
    const PreviewElement* over_ = nullptr;
    const PreviewElement* focused_ = nullptr;
    // Set while the left button is held: the element it went down on, nullptr for the bare window.
    std::optional<const PreviewElement*> pressed_;
};
