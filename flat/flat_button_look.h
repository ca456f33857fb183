#pragma once

#include <QColor>

class CaptionLayout;
class QFont;
class QPainter;
class QPixmap;
class QRect;
class QString;

struct FlatButtonColours {
    QColor color;           // face at rest
    QColor colorFocused;    // face while the pointer is over the button
    QColor colorDown;       // face while a mouse button is held on it
    QColor colorBorder;     // 1-pixel frame at rest
    QColor colorHighLight;  // light side of the raised and sunken edges
    QColor colorShadow;     // dark side of the raised and sunken edges
    QColor fontColor;       // caption
};

enum class FlatButtonState { AtRest, UnderPointer, Pressed };

// Draws a whole flat button into `rect`: face, edge, and the caption centred both
// ways with the optional icon left of it. Widgets and views that only hold the
// colours of a button draw it with this same routine.
void PaintFlatButton(QPainter& painter, const QRect& rect, const FlatButtonColours& colours, FlatButtonState state,
                     const CaptionLayout& caption, const QPixmap& icon);
void PaintFlatButton(QPainter& painter, const QRect& rect, const FlatButtonColours& colours, FlatButtonState state,
                     const QString& text, const QFont& font, const QPixmap& icon);
