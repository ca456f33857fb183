#pragma once

#include "scaled_picture.h"

// The 410 x 25 picture that fills the about window's title strip: the program's title,
// marked as its about window, with room for the "X" at the right end.
ScaledPicture AboutTitlePicture();
