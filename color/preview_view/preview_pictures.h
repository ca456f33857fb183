#pragma once

#include "scaled_picture.h"

#include <string_view>

// The small pictures of the mock-ups, on a transparent ground: `Image1` (battery), `Image2`
// (signal) and the question mark of `popap`.
class PreviewPictures {
public:
    PreviewPictures();

    // nullptr for an element without a picture.
    const ScaledPicture* For(std::string_view element) const;

private:
    ScaledPicture battery_;
    ScaledPicture signal_;
    ScaledPicture questionMark_;
};
