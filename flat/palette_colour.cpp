/*
 * Works on a copy of the palette, so only the one role changes.
 */
#include "palette_colour.h"

#include <QWidget>

void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}
