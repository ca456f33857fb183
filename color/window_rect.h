#pragma once

#include "preview_model.h"

#include <QRect>

inline QRect ToRect(const Bounds& bounds)
{
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

// The element's place in the window's client area.
inline QRect WindowRect(const PreviewModel& model, const PreviewElement& element)
{
    return ToRect(model.WindowBounds(element));
}
