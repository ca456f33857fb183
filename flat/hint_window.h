#pragma once

#include <QWidget>

// The box a hint appears in: the text in black on white inside a black frame,
// with a strip in the desktop colour down the left side holding a small arrow in
// the active-caption colour. Never wider than kMaxWidth; longer text wraps.
class HintWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 200;
    // The top edge below the pointer, clear of its arrow; or, with no room below, the bottom edge above it.
    static constexpr QPoint kBelowPointer{0, 20};
    static constexpr int kAbovePointer = 4;

    HintWindow();

    QString text() const { return text_; }
    // Sizes the window to the text and shows it beside the pointer at `pointer`, wholly on the
    // screen that holds the pointer: below it, or above it where there is no room below, as
    // tooltips do, and moved sideways where it would stick out.
    void showText(const QString& text, QPoint pointer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;

    QString text_;
};
