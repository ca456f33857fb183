/*
 * Lays out and paints a hint window. textRect wraps the text at a fixed width; showText sizes the
 * window around that rectangle and places it by the pointer within the screen's available area;
 * paintEvent draws the frame, the strip with its arrow, and the text into the same rectangle. Both
 * call textRect, so the text measured is the text drawn.
 */
#include "hint_window.h"

#include "desktop_colours.h"
#include "flat_edges.h"
#include "window_font.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kFrame = 1;
constexpr int kStripWidth = 12;
constexpr int kPadding = 3;
constexpr int kTextLeft = kFrame + kStripWidth + kPadding;
// The text starts at 1 + 12 + 3 = 16 and may run 200 − 16 − 3 − 1 = 180 pixels wide.
constexpr int kMaxTextWidth = HintWindow::kMaxWidth - kTextLeft - kPadding - kFrame;
constexpr int kUnboundedHeight = 10000;

}  // namespace

HintWindow::HintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(WindowFont(kEightPointPixels));
}

QRect HintWindow::textRect() const
{
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, kMaxTextWidth, kUnboundedHeight), Qt::TextWordWrap, text_);
    // A single word longer than the line is cut rather than widening the window.
    return QRect(kTextLeft, kFrame + kPadding, std::min(bounds.width(), kMaxTextWidth), bounds.height());
}

void HintWindow::showText(const QString& text, QPoint pointer)
{
    text_ = text;
    const QRect area = textRect();
    // The window reaches one padding and the frame past the text's last pixel: text at x 16, 180
    // wide, has right 195, giving a width of 195 + 1 + 3 + 1 = 200.
    const QSize size(area.right() + 1 + kPadding + kFrame, area.bottom() + 1 + kPadding + kFrame);
    QRect placed(pointer + kBelowPointer, size);
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        if (placed.bottom() > available.bottom())
            placed.moveBottom(pointer.y() - kAbovePointer);
        placed.moveLeft(std::max(available.left(), std::min(placed.left(), available.right() + 1 - placed.width())));
        placed.moveTop(std::max(available.top(), std::min(placed.top(), available.bottom() + 1 - placed.height())));
    }
    setGeometry(placed);
    update();
    show();
}

void HintWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(kFrame, kFrame, kStripWidth, height() - 2 * kFrame), kDesktopColour);
    PaintFlatEdges(painter, rect(), Qt::black, Qt::black);

    const QPolygon arrow({QPoint(kFrame + 4, kFrame + 4), QPoint(kFrame + 8, kFrame + 8), QPoint(kFrame + 4, kFrame + 12)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(kActiveCaptionColour);
    painter.drawPolygon(arrow);

    painter.setPen(Qt::black);
    painter.drawText(textRect(), Qt::TextWordWrap, text_);
}
