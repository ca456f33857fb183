/*
 * Paints a flat button from its colours and state. LookOf picks the face and two edge colours for
 * the state. PaintFlatButton then fills the face, draws the edges, and places icon and caption as
 * one centred group, clipped to the rectangle between a save and a restore. The QString overload
 * builds a temporary CaptionLayout for a single paint.
 */
#include "flat_button_look.h"

#include "caption_layout.h"
#include "flat_edges.h"

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace {

constexpr int kIconSpacing = 4;

struct Look {
    QColor face;
    QColor topLeft;
    QColor bottomRight;
};

// At rest both edges take colorBorder, a flat frame. Under the pointer the light side is top-left,
// a raised look, and pressing swaps the sides to look sunken. A value outside the cases also gets
// the rest look.
Look LookOf(const FlatButtonColours& colours, FlatButtonState state)
{
    switch (state) {
    case FlatButtonState::UnderPointer:
        return {colours.colorFocused, colours.colorHighLight, colours.colorShadow};
    case FlatButtonState::Pressed:
        return {colours.colorDown, colours.colorShadow, colours.colorHighLight};
    case FlatButtonState::AtRest:
        break;
    }
    return {colours.color, colours.colorBorder, colours.colorBorder};
}

}  // namespace

void PaintFlatButton(QPainter& painter, const QRect& rect, const FlatButtonColours& colours, FlatButtonState state,
                     const CaptionLayout& caption, const QPixmap& icon)
{
    const Look look = LookOf(colours, state);
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, look.face);
    PaintFlatEdges(painter, rect, look.topLeft, look.bottomRight);

    // Icon and caption are centred as one group, so a button with an icon keeps
    // its caption as near the middle as the icon allows.
    const QSize iconSize = icon.isNull() ? QSize() : icon.deviceIndependentSize().toSize();
    const int textWidth = caption.Advance();
    const int spacing = (!icon.isNull() && !caption.Caption().isEmpty()) ? kIconSpacing : 0;
    // Example: width 120, icon 8, spacing 4 and text 30 give groupLeft = left + (120 - 42) / 2 =
    // left + 39.
    const int groupLeft = rect.left() + (rect.width() - (iconSize.width() + spacing + textWidth)) / 2;
    if (!icon.isNull())
        painter.drawPixmap(groupLeft, rect.top() + (rect.height() - iconSize.height()) / 2, icon);

    // The text rect is exactly the advance wide. With left alignment and TextDontClip, a caption
    // wider than the button is not cut here, and the outer setClipRect still bounds it.
    const QRect textRect(groupLeft + iconSize.width() + spacing, rect.top(), textWidth, rect.height());
    if (!caption.Caption().isEmpty())
        caption.Draw(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, colours.fontColor);
    painter.restore();
}

void PaintFlatButton(QPainter& painter, const QRect& rect, const FlatButtonColours& colours, FlatButtonState state,
                     const QString& text, const QFont& font, const QPixmap& icon)
{
    PaintFlatButton(painter, rect, colours, state, CaptionLayout(text, font), icon);
}
