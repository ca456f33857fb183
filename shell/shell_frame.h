#pragma once

#include <QRect>
#include <QSize>

#include <span>
#include <vector>

class QPainter;
class QWidget;

// A dark-blue strip along an edge of a borderless window.
struct BorderStrip {
    const char* name;
    QRect bounds;  // exactly as laid out: what lies outside the window is not seen
};

// The strips, in the order of `strips`.
std::vector<QWidget*> AddBorderStrips(QWidget& window, std::span<const BorderStrip> strips);

// The shade behind both windows' title pictures, so the two read as one program.
void FillTitleShade(QPainter& painter, QSize size);
