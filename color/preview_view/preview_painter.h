#pragma once

#include "caption_layout.h"
#include "preview_model.h"
#include "preview_pictures.h"

#include <QFont>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QRegion;

// Where the pointer is, for the look of the model's flat buttons (`Label6`, `popap`).
struct PreviewPointer {
    const PreviewElement* over = nullptr;     // the element under the pointer
    const PreviewElement* pressed = nullptr;  // the element a mouse button went down on
};

// Draws the preview model: the six screens and `other`, each with its children in stacking order.
// Every colour comes from the model at the time of drawing.
class PreviewPainter {
public:
    explicit PreviewPainter(const PreviewModel& model);

    // Draws every container and child whose window bounds meet `dirty`.
    void Paint(QPainter& painter, const QRegion& dirty, const PreviewPointer& pointer) const;

    const QFont& FontOf(const TextStyle& style) const;

private:
    void PaintScreen(QPainter& painter, const PreviewElement& screen) const;
    void PaintGroupBox(QPainter& painter, const PreviewElement& box) const;
    void PaintChild(QPainter& painter, const PreviewElement& child, const PreviewPointer& pointer) const;
    void PaintLabel(QPainter& painter, const PreviewElement& label) const;
    void PaintFlatButton(QPainter& painter, const PreviewElement& button, const PreviewPointer& pointer) const;
    void PaintSwatch(QPainter& painter, const PreviewElement& swatch) const;
    void PaintPicture(QPainter& painter, const PreviewElement& picture) const;
    const CaptionLayout& CaptionOf(const PreviewElement& element) const;

    // An element's caption as last laid out; laid out again once the model holds another. Laying
    // the captions out is most of a repaint: laid out at every paint, a full repaint costs some 35
    // fills of the window's area, over the 20 that `make bench` allows.
    struct LaidOutCaption {
        std::string caption;
        std::unique_ptr<CaptionLayout> layout;
    };

    const PreviewModel& model_;
    PreviewPictures pictures_;
    std::array<QFont, 4> fonts_;  // 11 and 13 pixels, regular and bold
    mutable std::vector<LaidOutCaption> captions_;  // by element, in the model's order
};
