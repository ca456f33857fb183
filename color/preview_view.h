#pragma once

#include "preview_painter.h"

#include <QWidget>

#include <optional>

class FlatHint;

// The phone mock-ups and the swatch panel, drawn from the preview model, over the whole client
// area of the window. Where the model's hit test finds no element, the pointer is on the bare window.
class PreviewView : public QWidget {
    Q_OBJECT

public:
    // Feeds the model with this view's font metrics, so auto-sized labels fit their captions, and
    // redraws whatever the model reports changed. `hint` shows the hints of the elements.
    PreviewView(PreviewModel& model, FlatHint& hint, QWidget* parent);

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

private:
    void ElementChanged(const PreviewElement& element);
    void MeasureAutoSizedLabels();
    void SetPointerOver(const PreviewElement* element);
    void UpdateFlatButton(const PreviewElement* element);
    const PreviewElement* ElementAt(QPoint position) const;

    PreviewModel& model_;
    PreviewPainter painter_;
    const PreviewElement* over_ = nullptr;
    // Set while the left button is held: the element it went down on, nullptr for the bare window.
    std::optional<const PreviewElement*> pressed_;
};
