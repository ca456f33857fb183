#pragma once

#include <QPalette>

class QColor;
class QWidget;

// Sets one colour of the widget's palette and leaves its other colours as they were.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
