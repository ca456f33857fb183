/*
 * Paints three small pictures with QPainter and hands them out by the name of the mock-up element
 * that shows them. Each picture is a ScaledPicture built from a pixel size, a transparent ground
 * and one of the paint functions. Those functions draw in that pixel grid: 25×7 for the battery,
 * 28×7 for the signal and 25×25 for the question mark.
 */
#include "preview_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

namespace {

const QColor kPictureBlue(0, 0, 255);
const QColor kPictureGreen(0, 176, 0);
const QColor kPictureDarkGreen(0, 112, 0);

// A bar of green bands outlined in blue, with a blue cap at its right end.
void PaintBattery(QPainter& painter)
{
    // Source mode writes each colour with its alpha as given, so the transparent fill below clears
    // the inside of the blue block instead of drawing nothing over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, 23, 7, kPictureBlue);
    painter.fillRect(1, 1, 21, 5, Qt::transparent);
    painter.fillRect(23, 2, 2, 3, kPictureBlue);
    // The bands start at x 2, 6, 10, 14 and 18 and are 3 wide, so they stay inside the cleared
    // area x 1 to 21 with one transparent column between each pair.
    for (int band = 0; band < 5; ++band)
        painter.fillRect(2 + band * 4, 2, 3, 3, band % 2 == 0 ? kPictureGreen : kPictureDarkGreen);
}

// A blue arrow head at the left, then four green chevrons pointing right.
void PaintSignal(QPainter& painter)
{
    for (int row = 0; row < 7; ++row) {
        // Rows 0 to 6 give reach 0,1,2,3,2,1,0, so each shape shifts right towards row 3 and back.
        // The chevrons start at x 7, 12, 17 and 22, and on row 3 the last one ends at pixel 26,
        // inside the width of 28.
        const int reach = 3 - std::abs(row - 3);
        painter.fillRect(0, row, reach + 1, 1, kPictureBlue);
        for (int chevron = 0; chevron < 4; ++chevron)
            painter.fillRect(7 + chevron * 5 + reach, row, 2, 1, kPictureGreen);
    }
}

// A blue question mark.
void PaintQuestionMark(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hook;
    hook.arcMoveTo(6.5, 2.5, 12, 11, 180);
    // The negative sweep runs clockwise from the left end of the ellipse, over its top and round
    // to the lower right, where the curve below bends the hook into a stem.
    hook.arcTo(6.5, 2.5, 12, 11, 180, -250);
    hook.quadTo(12.5, 13, 12.5, 16.5);
    painter.setPen(QPen(kPictureBlue, 3.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPictureBlue);
    painter.drawEllipse(QRectF(10.5, 18.5, 4, 4));
}

constexpr auto kTransparent = ScaledPicture::Ground::Transparent;

} // namespace

PreviewPictures::PreviewPictures()
    : battery_(QSize(25, 7), kTransparent, PaintBattery)
    , signal_(QSize(28, 7), kTransparent, PaintSignal)
    , questionMark_(QSize(25, 25), kTransparent, PaintQuestionMark)
{
}

const ScaledPicture* PreviewPictures::For(std::string_view element) const
{
    if (element == "Image1")
        return &battery_;
    if (element == "Image2")
        return &signal_;
    if (element == "popap")
        return &questionMark_;
    return nullptr;
}
