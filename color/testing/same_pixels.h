#pragma once

#include <QImage>

#include <gtest/gtest.h>

// Whether two pictures are of one size with the same colour in every pixel, whatever their
// formats; a failure says how many pixels differ and where the first is.
inline testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << "sizes " << actual.width() << " x " << actual.height() << " and "
                                           << expected.width() << " x " << expected.height();
    }
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = {x, y};
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x() << ", "
                                       << first.y() << "): " << QColor(a.pixel(first)).name().toStdString()
                                       << " where " << QColor(b.pixel(first)).name().toStdString() << " was expected";
}
