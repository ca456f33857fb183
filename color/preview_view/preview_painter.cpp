/*
 * Draws the preview model from its flat element list, in which each container (an element with an
 * empty parent) is followed by its children. Paint walks the list run by run and skips any
 * container outside the dirty region. It clips each run to its container and draws non-button
 * children before flat buttons. The four window fonts are picked by text size and weight. Caption
 * layouts are cached per element in `captions_`, which is indexed by an element's position in the
 * model's vector and sized to that vector's length at construction. Because of this, the model's
 * element list must keep its length.
 */
#include "preview_painter.h"

#include "flat_button_look.h"
#include "flat_edges.h"
#include "flat_group_frame.h"
#include "from_tcolor.h"
#include "window_font.h"
#include "window_rect.h"

#include <QPainter>
#include <QRegion>

#include <span>

namespace {

int FontIndex(const TextStyle& style)
{
    // Ten-point text adds 2 and bold adds 1. For example, ten-point bold gives 3, which is
    // fonts_[3], the bold ten-point font. Any other height falls to the eight-point pair.
    return (style.pixelHeight == kTenPointPixels ? 2 : 0) + (style.bold ? 1 : 0);
}

QColor RoleColour(const PreviewElement& element, ColourRole role)
{
    return FromTColor(element.Colour(role));
}

bool IsContainer(const PreviewElement& element)
{
    return element.parent.empty();
}

FlatButtonState StateOf(const PreviewElement& button, const PreviewPointer& pointer)
{
    // A button is drawn pressed only while the pointer is still over it. If it is pressed and the
    // pointer is dragged off, it is drawn at rest until the pointer returns.
    if (pointer.over != &button)
        return FlatButtonState::AtRest;
    return pointer.pressed == &button ? FlatButtonState::Pressed : FlatButtonState::UnderPointer;
}

} // namespace

PreviewPainter::PreviewPainter(const PreviewModel& model)
    : model_(model)
    , fonts_{WindowFont(kEightPointPixels), WindowFont(kEightPointPixels, true), WindowFont(kTenPointPixels),
             WindowFont(kTenPointPixels, true)}
    , captions_(model.Elements().size())
{
}

const QFont& PreviewPainter::FontOf(const TextStyle& style) const
{
    return fonts_[FontIndex(style)];
}

void PreviewPainter::Paint(QPainter& painter, const QRegion& dirty, const PreviewPointer& pointer) const
{
    const std::vector<PreviewElement>& elements = model_.Elements();
    // The list is cut into runs. For example, [S1, a, b, S2, c] gives first 0 and end 3 with
    // children a and b, then first 3 and end 5 with child c. Element 0 always starts a run.
    for (std::size_t first = 0; first < elements.size();) {
        std::size_t end = first + 1;
        while (end < elements.size() && !IsContainer(elements[end]))
            ++end;
        const PreviewElement& container = elements[first];
        const std::span<const PreviewElement> children(elements.data() + first + 1, end - first - 1);
        first = end;

        const QRect outer = WindowRect(model_, container);
        // Skipping the whole run here loses nothing, because its children are clipped to the
        // container's bounds below.
        if (!dirty.intersects(outer))
            continue;
        const bool screen = container.kind == ElementKind::Screen;
        if (screen)
            PaintScreen(painter, container);
        else
            PaintGroupBox(painter, container);

        painter.save();
        // A screen's children are clipped one pixel in on each side, so they never paint over its
        // outermost pixels. A group box clips to its full bounds.
        painter.setClipRect(screen ? outer.adjusted(1, 1, -1, -1) : outer);
        // The flat buttons lie above every other child of their screen.
        for (const bool buttons : {false, true}) {
            for (const PreviewElement& child : children) {
                const bool due = (child.kind == ElementKind::FlatButton) == buttons;
                if (due && dirty.intersects(WindowRect(model_, child)))
                    PaintChild(painter, child, pointer);
            }
        }
        // Restoring here drops the clip before the next container is drawn.
        painter.restore();
    }
}

void PreviewPainter::PaintScreen(QPainter& painter, const PreviewElement& screen) const
{
    const QColor frame = RoleColour(screen, ColourRole::ColorBorder);
    PaintFlatFace(painter, WindowRect(model_, screen), RoleColour(screen, ColourRole::Color), frame, frame);
}

void PreviewPainter::PaintGroupBox(QPainter& painter, const PreviewElement& box) const
{
    const QRect outer = WindowRect(model_, box);
    const QColor face = RoleColour(box, ColourRole::Color);
    painter.fillRect(outer, face);
    PaintFlatGroupFrame(painter, outer, CaptionOf(box), face, RoleColour(box, ColourRole::ColorBorder),
                        RoleColour(box, ColourRole::FontColor));
}

void PreviewPainter::PaintChild(QPainter& painter, const PreviewElement& child, const PreviewPointer& pointer) const
{
    switch (child.kind) {
    case ElementKind::Label:
        PaintLabel(painter, child);
        break;
    case ElementKind::FlatButton:
        PaintFlatButton(painter, child, pointer);
        break;
    case ElementKind::Swatch:
        PaintSwatch(painter, child);
        break;
    case ElementKind::Picture:
        PaintPicture(painter, child);
        break;
    // Containers are never children of a run, so these draw nothing.
    case ElementKind::Screen:
    case ElementKind::Panel:
        break;
    }
}

void PreviewPainter::PaintLabel(QPainter& painter, const PreviewElement& label) const
{
    const QRect rect = WindowRect(model_, label);
    painter.fillRect(rect, RoleColour(label, ColourRole::Color));
    // A label with no caption is only filled.
    if (!label.caption.empty()) {
        const int alignment = Qt::AlignTop | (label.text.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        CaptionOf(label).Draw(painter, rect, alignment, RoleColour(label, ColourRole::FontColor));
    }
}

const CaptionLayout& PreviewPainter::CaptionOf(const PreviewElement& element) const
{
    // The index comes from the element's address within the model's vector, so only elements taken
    // from model_.Elements() may be passed. The cache is `mutable` because painting is const.
    LaidOutCaption& laidOut = captions_[static_cast<std::size_t>(&element - model_.Elements().data())];
    // The caption is laid out the first time it is needed and again whenever the model's caption
    // text differs from the one last laid out.
    if (!laidOut.layout || laidOut.caption != element.caption) {
        laidOut.layout = std::make_unique<CaptionLayout>(QString::fromUtf8(element.caption), FontOf(element.text));
        laidOut.caption = element.caption;
    }
    return *laidOut.layout;
}

void PreviewPainter::PaintFlatButton(QPainter& painter, const PreviewElement& button,
                                     const PreviewPointer& pointer) const
{
    const FlatButtonColours colours{
        RoleColour(button, ColourRole::Color),       RoleColour(button, ColourRole::ColorFocused),
        RoleColour(button, ColourRole::ColorDown),   RoleColour(button, ColourRole::ColorBorder),
        RoleColour(button, ColourRole::ColorHighLight), RoleColour(button, ColourRole::ColorShadow),
        RoleColour(button, ColourRole::FontColor),
    };
    // Flat buttons without a picture get an empty pixmap and show only their caption.
    const ScaledPicture* icon = pictures_.For(button.name);
    ::PaintFlatButton(painter, WindowRect(model_, button), colours, StateOf(button, pointer), CaptionOf(button),
                      icon ? icon->At(ScaledPicture::RatioOf(painter)) : QPixmap());
}

void PreviewPainter::PaintSwatch(QPainter& painter, const PreviewElement& swatch) const
{
    PaintFlatFace(painter, WindowRect(model_, swatch), RoleColour(swatch, ColourRole::Color),
                  RoleColour(swatch, ColourRole::ColorHighLight), RoleColour(swatch, ColourRole::ColorShadow));
}

void PreviewPainter::PaintPicture(QPainter& painter, const PreviewElement& picture) const
{
    // The picture is drawn at the element's top-left corner, and an element with no picture draws
    // nothing.
    if (const ScaledPicture* shown = pictures_.For(picture.name))
        shown->Draw(painter, WindowRect(model_, picture).topLeft());
}
