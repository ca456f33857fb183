#pragma once

#include "scaled_picture.h"

#include <QWidget>

// A picture shown as it is, drawn at the ratio of the screen the window is on. It takes no
// pointer events of its own: moves over it go on to the window.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    PictureWidget(ScaledPicture picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture picture_;
};
