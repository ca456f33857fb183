/*
 * Draws a stylised handset into a ScaledPicture on a transparent ground. The model picks a look,
 * its screen name and four colours, from a table. The handset is drawn upright in a body sized
 * from the picture less a margin, then turned a quarter turn so it lies on its side. Body, screen
 * and keys are painted in that order by the one turned painter, each part placed as fractions of
 * the body, so any picture size gives the same drawing.
 */
#include "handset_picture.h"

#include "window_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// One model's screen name and colours: body shades the shell, edge outlines shell and keys, keys
// fills them, screen tints the display.
struct HandsetLook {
    HandsetModel model;
    const char* name;
    QColor body;
    QColor edge;
    QColor keys;
    QColor screen;
};

constexpr std::array kLooks{
    HandsetLook{HandsetModel::M55, "M55", QColor(226, 128, 36), QColor(140, 66, 12), QColor(252, 238, 214),
                QColor(172, 214, 236)},
    HandsetLook{HandsetModel::S55, "S55", QColor(150, 156, 168), QColor(62, 66, 78), QColor(226, 229, 236),
                QColor(150, 196, 226)},
};

constexpr int kMargin = 5;
constexpr int kKeyColumns = 3;
constexpr int kKeyRows = 4;

const HandsetLook& LookOf(HandsetModel model)
{
    for (const HandsetLook& look : kLooks) {
        if (look.model == model)
            return look;
    }
    // A model with no row falls back to the first look rather than failing.
    return kLooks.front();
}

// Each part is placed as fractions of the upright body, so one drawing serves both sizes.
QRectF Part(QSizeF body, qreal left, qreal top, qreal width, qreal height)
{
    // With a 105 x 241 body, Part(body, 0.12, 0.12, 0.76, 0.33) gives x 12.6, y 28.92, width 79.8,
    // height 79.53.
    return {body.width() * left, body.height() * top, body.width() * width, body.height() * height};
}

void PaintBody(QPainter& painter, QSizeF body, const HandsetLook& look)
{
    // Lighter down the middle than at the sides: a rounded shell rather than a slab.
    QLinearGradient shell(0, 0, body.width(), 0);
    shell.setColorAt(0, look.body.darker(130));
    shell.setColorAt(0.45, look.body.lighter(125));
    shell.setColorAt(1, look.body.darker(140));
    painter.setPen(QPen(look.edge, 1.5));
    painter.setBrush(shell);
    const qreal radius = body.width() * 0.3;
    // Inset a pixel on each side so the 1.5-wide edge pen is not cut off at the bounds; the corner
    // radius is 30 percent of the width.
    painter.drawRoundedRect(QRectF(QPointF(1, 1), body - QSizeF(2, 2)), radius, radius);
}

void PaintScreen(QPainter& painter, QSizeF body, const HandsetLook& look)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(44, 44, 52));
    painter.drawRoundedRect(Part(body, 0.35, 0.035, 0.3, 0.015), 2, 2);
    painter.drawRoundedRect(Part(body, 0.12, 0.12, 0.76, 0.33), 5, 5);

    const QRectF screen = Part(body, 0.17, 0.145, 0.66, 0.28);
    QLinearGradient glow(screen.topLeft(), screen.bottomLeft());
    glow.setColorAt(0, look.screen.lighter(115));
    glow.setColorAt(1, look.screen.darker(115));
    painter.setBrush(glow);
    painter.drawRect(screen);

    painter.setPen(QColor(30, 40, 70));
    painter.setFont(WindowFont(10, true));
    painter.drawText(screen.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(look.name));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 40, 70, 110));
    // Three bars below the name, each 16 percent of the screen height lower and 15 percent of its
    // width shorter: widths 70, 55 and 40 percent.
    for (int line = 0; line < 3; ++line)
        painter.drawRect(QRectF(screen.left() + 6, screen.top() + screen.height() * (0.45 + 0.16 * line),
                                screen.width() * (0.7 - 0.15 * line), 3));
}

void PaintKeys(QPainter& painter, QSizeF body, const HandsetLook& look)
{
    painter.setPen(QPen(look.edge, 1));
    painter.setBrush(look.keys);
    painter.drawEllipse(Part(body, 0.32, 0.49, 0.36, 0.065));
    painter.drawRoundedRect(Part(body, 0.1, 0.505, 0.17, 0.03), 3, 3);
    painter.drawRoundedRect(Part(body, 0.73, 0.505, 0.17, 0.03), 3, 3);

    const QRectF pad = Part(body, 0.14, 0.59, 0.72, 0.34);
    const qreal keyWidth = pad.width() / kKeyColumns;
    const qreal keyHeight = pad.height() / kKeyRows;
    for (int row = 0; row < kKeyRows; ++row) {
        for (int column = 0; column < kKeyColumns; ++column) {
            // Twelve keys in a 3 x 4 grid fill the pad; each is shrunk 2 pixels per side to leave
            // gaps between neighbours.
            const QRectF key(pad.left() + column * keyWidth, pad.top() + row * keyHeight, keyWidth, keyHeight);
            painter.drawRoundedRect(key.adjusted(2, 2, -2, -2), 4, 4);
        }
    }
}

void PaintHandset(QPainter& painter, HandsetModel model, QSize size, TopEnd top)
{
    painter.setRenderHint(QPainter::Antialiasing);

    // Drawn upright, then turned onto its side.
    const QSizeF body(size.height() - 2 * kMargin, size.width() - 2 * kMargin);
    // The body swaps the picture's sides less the margins: 251 x 115 gives 105 x 241. The painter
    // moves to the picture's centre, turns, then steps back half the body so the body is centred.
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    // A quarter turn clockwise carries the upright body's top, where the screen is, to the right;
    // Left turns the other way.
    painter.rotate(top == TopEnd::Right ? 90 : -90);
    painter.translate(-body.width() / 2, -body.height() / 2);

    const HandsetLook& look = LookOf(model);
    PaintBody(painter, body, look);
    PaintScreen(painter, body, look);
    PaintKeys(painter, body, look);
}

}  // namespace

ScaledPicture HandsetPicture(HandsetModel model, QSize size, TopEnd top)
{
    // The lambda captures model, size and top by value, so it does not depend on this call's
    // arguments once it returns.
    return ScaledPicture(size, ScaledPicture::Ground::Transparent,
                         [=](QPainter& painter) { PaintHandset(painter, model, size, top); });
}
