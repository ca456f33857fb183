#pragma once

#include "scaled_picture.h"

#include <QSize>

enum class HandsetModel { M55, S55 };

// Which way the handset's top end, the one with the screen, points in the picture.
enum class TopEnd { Left, Right };

// A stylised handset of `model` lying on its side and filling `size`, on a transparent
// ground so the window shows around it.
ScaledPicture HandsetPicture(HandsetModel model, QSize size, TopEnd top);
