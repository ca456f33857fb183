#pragma once

#include <QPixmap>

#include <string_view>

// The small bitmaps of the mock-ups, drawn once, white being transparent: `Image1` (battery),
// `Image2` (signal) and the question mark of `popap`.
class PreviewPictures {
public:
    PreviewPictures();

    // nullptr for an element without a picture.
    const QPixmap* For(std::string_view element) const;

private:
    QPixmap battery_;
    QPixmap signal_;
    QPixmap questionMark_;
};
