#pragma once

class PreviewModel;
class QWidget;
struct PreviewElement;

// The drawn preview as screen readers see it, apart from the view that draws it: the widget it
// is drawn on, the model, the element the keyboard is on, and what a reader may do to an element.
class ReadablePreview {
public:
    virtual QWidget& Widget() = 0;
    virtual const PreviewModel& Model() const = 0;
    // nullptr until the keyboard or a click chose one.
    virtual const PreviewElement* FocusedElement() const = 0;
    // Puts the keyboard on the element, taking the focus for the widget.
    virtual void FocusElement(const PreviewElement& element) = 0;
    // Does what a click on the element does.
    virtual void PressElement(const PreviewElement& element) = 0;

protected:
    ~ReadablePreview() = default;
};
