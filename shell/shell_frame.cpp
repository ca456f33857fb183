/*
 * Draws the chrome shared by the shell's windows. AddBorderStrips creates one child widget per
 * BorderStrip, filled with the shell blue, and FillTitleShade paints a gradient from that blue to
 * the desktop colour.
 */
#include "shell_frame.h"

#include "desktop_colours.h"
#include "from_tcolor.h"
#include "palette_colour.h"
#include "shell_colours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

std::vector<QWidget*> AddBorderStrips(QWidget& window, std::span<const BorderStrip> strips)
{
    std::vector<QWidget*> added;
    for (const BorderStrip& row : strips) {
        // The window becomes the parent and deletes the strip; the returned pointers do not own
        // the strips.
        auto* strip = new QWidget(&window);
        strip->setObjectName(QString::fromLatin1(row.name));
        strip->setGeometry(row.bounds);
        SetPaletteColour(*strip, QPalette::Window, FromTColor(kShellBlue));
        // Without auto-fill, the child would not paint its palette's Window colour, and what lies
        // behind it would show.
        strip->setAutoFillBackground(true);
        added.push_back(strip);
    }
    return added;
}

void FillTitleShade(QPainter& painter, QSize size)
{
    // A horizontal gradient: the colour changes only with x, from blue at the left edge to
    // kDesktopColour at the right.
    QLinearGradient shade(0, 0, size.width(), 0);
    shade.setColorAt(0, FromTColor(kShellBlue));
    shade.setColorAt(1, kDesktopColour);
    painter.fillRect(QRect(QPoint(0, 0), size), shade);
}
