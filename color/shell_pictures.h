#pragma once

#include "scaled_picture.h"

// The 617 x 25 picture that fills the title strip, carrying the program's title.
ScaledPicture TitlePicture();

// The 137 x 97 banner carrying the web address: `pic1`, or `pic2` when highlighted.
ScaledPicture BannerPicture(bool highlighted);
