#pragma once

#include <QWidget>

// The box a hint appears in: the text in black on white inside a black frame,
// with a strip in the desktop colour down the left side holding a small arrow in
// the active-caption colour. Never wider than kMaxWidth; longer text wraps.
class HintWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 200;

    HintWindow();

    QString text() const { return text_; }
    // Sizes the window to the text and shows it with its top-left corner at
    // `topLeft`, moved back inside the screen where it would stick out.
    void showText(const QString& text, QPoint topLeft);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;

    QString text_;
};
