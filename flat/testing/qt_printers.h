#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt values tests compare. GoogleTest finds
// these next to the types, in the global namespace.

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "QColor(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "QPoint(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Images are compared whole; a failure says which sizes met, not thousands of pixels.
inline void PrintTo(const QImage& image, std::ostream* out)
{
    *out << "QImage(" << image.width() << " x " << image.height() << " at ratio " << image.devicePixelRatio() << ")";
}
