#pragma once

#include "desktop_colours.h"

#include <QWidget>

// A plain raised panel: a face and a 1-pixel edge, light over dark. It holds
// other widgets and keeps the mouse input that lands on its bare face.
class FlatPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor ColorHighLight READ colorHighLight WRITE setColorHighLight)
    Q_PROPERTY(QColor ColorShadow READ colorShadow WRITE setColorShadow)

public:
    explicit FlatPanel(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    QColor colorHighLight() const { return colorHighLight_; }
    QColor colorShadow() const { return colorShadow_; }

    void setColor(const QColor& colour);
    void setColorHighLight(const QColor& colour);
    void setColorShadow(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_{kButtonFaceColour};
    QColor colorHighLight_{Qt::white};
    QColor colorShadow_{kButtonShadowColour};
};
