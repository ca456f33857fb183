#pragma once

#include <QWidget>

// A window that counts the pointer input reaching its own surface, to show what a child keeps.
class CountingWindow : public QWidget {
public:
    CountingWindow() { setMouseTracking(true); }
    int moves = 0;
    int presses = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};
