#pragma once

#include "desktop_colours.h"

#include <QLineEdit>

// A one-line text entry drawn flat: a background that may change with the
// keyboard focus, a 1-pixel border and the text colour. No length limit.
class FlatEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor ColorFocused READ colorFocused WRITE setColorFocused)
    Q_PROPERTY(QColor ColorBorder READ colorBorder WRITE setColorBorder)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)

public:
    explicit FlatEdit(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    QColor colorFocused() const { return colorFocused_; }
    QColor colorBorder() const { return colorBorder_; }
    QColor fontColor() const { return fontColor_; }

    void setColor(const QColor& colour);
    void setColorFocused(const QColor& colour);
    void setColorBorder(const QColor& colour);
    void setFontColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyColours();

    QColor color_{Qt::white};
    QColor colorFocused_{Qt::white};
    QColor colorBorder_{kButtonShadowColour};
    QColor fontColor_{Qt::black};
};
