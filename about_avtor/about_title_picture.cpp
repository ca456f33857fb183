/*
 * Wraps a painting routine in an opaque ScaledPicture. The routine fills the title shade, then
 * writes the window's mark in sky blue and the program title in white after it, both vertically
 * centred in the strip.
 */
#include "about_title_picture.h"

#include "from_tcolor.h"
#include "program_identity.h"
#include "shell_colours.h"
#include "shell_frame.h"
#include "window_font.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr QSize kTitleSize(410, 25);
constexpr int kTextLeft = 8;
constexpr int kMarkGap = 10;

void PaintAboutTitle(QPainter& painter)
{
    FillTitleShade(painter, kTitleSize);

    const QFont font = WindowFont(kEightPointPixels, true);
    painter.setFont(font);
    const QString mark = QStringLiteral("О программе");
    QRect textArea(kTextLeft, 0, kTitleSize.width() - kTextLeft, kTitleSize.height());
    painter.setPen(FromTColor(kSkyBlue));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, mark);
    // The title starts where the mark ends plus kMarkGap: for a mark 70 pixels wide, at 8 + 70 +
    // 10 = 88.
    textArea.setLeft(textArea.left() + QFontMetrics(font).horizontalAdvance(mark) + kMarkGap);
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, kProgramTitle);
}

}  // namespace

ScaledPicture AboutTitlePicture()
{
    return ScaledPicture(kTitleSize, ScaledPicture::Ground::Opaque, PaintAboutTitle);
}
