#pragma once

#include "picture_widget.h"

// A picture drawn over the window's background, with the pointer-move and click of a control.
class PictureBox : public PictureWidget {
    Q_OBJECT

public:
    PictureBox(ScaledPicture picture, QWidget* parent);

signals:
    void pointerMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
