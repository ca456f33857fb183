#pragma once

#include <QPixmap>
#include <QWidget>

// A picture drawn over the window's background, with the pointer-move and click of a control.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(const QPixmap& picture, QWidget* parent);

signals:
    void pointerMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};
