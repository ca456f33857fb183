#pragma once

#include "scaled_picture.h"

#include <QWidget>

#include <optional>

// The title bar of a borderless window: a picture drawn from the top-left corner at the screen's ratio,
// no text, room for buttons. Dragging its bare surface with the left mouse button
// moves the window so that the grabbed point stays under the pointer: the window system
// moves it where it can, else the strip does.
class TitleStrip : public QWidget {
    Q_OBJECT

public:
    explicit TitleStrip(QWidget* parent = nullptr);

    void setPicture(ScaledPicture picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Asks the window system to move the window under the pointer; false where it will not.
    bool AskSystemMove();

    ScaledPicture picture_;
    std::optional<QPoint> grabOffset_;  // pointer minus window position while the strip moves it
    bool systemMoves_ = false;          // the window system took the request of this press
};
