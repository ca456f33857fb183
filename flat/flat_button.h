#pragma once

#include "flat_button_look.h"

#include <QAbstractButton>

// A push button without any platform look: a face, a 1-pixel edge and a caption,
// in colours of its own for rest, pointer over and pressed (see FlatButtonColours).
// Like every widget of this kit it keeps mouse input to itself: a move or a press
// over it never reaches the window underneath. It takes the keyboard by Tab only, never
// from a click, so a click leaves the caret in the edit the user is typing into; with
// the keyboard on it, Enter and Space click it, and once a key moved the focus it wears
// the focus mark.
class FlatButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor ColorFocused READ colorFocused WRITE setColorFocused)
    Q_PROPERTY(QColor ColorDown READ colorDown WRITE setColorDown)
    Q_PROPERTY(QColor ColorBorder READ colorBorder WRITE setColorBorder)
    Q_PROPERTY(QColor ColorHighLight READ colorHighLight WRITE setColorHighLight)
    Q_PROPERTY(QColor ColorShadow READ colorShadow WRITE setColorShadow)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)

public:
    explicit FlatButton(const QString& text = {}, QWidget* parent = nullptr);

    const FlatButtonColours& colours() const { return colours_; }
    void setColours(const FlatButtonColours& colours);

    QColor color() const { return colours_.color; }
    QColor colorFocused() const { return colours_.colorFocused; }
    QColor colorDown() const { return colours_.colorDown; }
    QColor colorBorder() const { return colours_.colorBorder; }
    QColor colorHighLight() const { return colours_.colorHighLight; }
    QColor colorShadow() const { return colours_.colorShadow; }
    QColor fontColor() const { return colours_.fontColor; }

    void setColor(const QColor& colour) { setColour(&FlatButtonColours::color, colour); }
    void setColorFocused(const QColor& colour) { setColour(&FlatButtonColours::colorFocused, colour); }
    void setColorDown(const QColor& colour) { setColour(&FlatButtonColours::colorDown, colour); }
    void setColorBorder(const QColor& colour) { setColour(&FlatButtonColours::colorBorder, colour); }
    void setColorHighLight(const QColor& colour) { setColour(&FlatButtonColours::colorHighLight, colour); }
    void setColorShadow(const QColor& colour) { setColour(&FlatButtonColours::colorShadow, colour); }
    void setFontColor(const QColor& colour) { setColour(&FlatButtonColours::fontColor, colour); }

signals:
    // The pointer moved over the button, with or without a mouse button held.
    void mouseMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setColour(QColor FlatButtonColours::*role, const QColor& colour);
    FlatButtonState state() const;

    FlatButtonColours colours_;
    // Not underMouse(): while a mouse button is held the platform reports no
    // leaving, yet a button whose press is dragged off it must look at rest.
    bool pointerInside_ = false;
};
