#pragma once

#include "preview_model.h"

#include <QRect>

// The element's place in the window's client area.
inline QRect WindowRect(const PreviewModel& model, const PreviewElement& element)
{
    const Bounds bounds = model.WindowBounds(element);
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}
