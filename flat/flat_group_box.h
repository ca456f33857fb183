#pragma once

#include "desktop_colours.h"

#include <QWidget>

// A frame with a caption: a 1-pixel rectangle in `ColorBorder` whose top line is
// broken by the caption at the top left. The face, the caption's colour and its
// font come from the widget's palette (Window, WindowText) and font, so they
// follow the window unless set. Keeps the mouse input that lands on it.
class FlatGroupBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QColor ColorBorder READ colorBorder WRITE setColorBorder)

public:
    explicit FlatGroupBox(const QString& title = {}, QWidget* parent = nullptr);

    QString title() const { return title_; }
    QColor colorBorder() const { return colorBorder_; }

    void setTitle(const QString& title);
    void setColorBorder(const QColor& colour);

signals:
    // The pointer moved over the free area: the box itself, not one of its children.
    void mouseMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString title_;
    QColor colorBorder_{kButtonShadowColour};
};
