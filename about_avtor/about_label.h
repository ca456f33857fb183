#pragma once

#include <QLabel>

// A text label of the about window. It keeps the mouse input that lands on it, so a move
// over it never counts as a move over what lies beneath, and reports moves and clicks;
// the window decides which of them mean anything. A label that takes the keyboard (a link)
// counts Enter as a click and, once a key moved the focus, wears the focus mark.
class AboutLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)

public:
    explicit AboutLabel(const QString& text, QWidget* parent = nullptr);

    QColor fontColor() const;
    void setFontColor(const QColor& colour);

signals:
    void mouseMoved(QPoint position);
    // A left button pressed and released on the label.
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
