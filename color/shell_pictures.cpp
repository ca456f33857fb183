/*
 * Paints the title strip and the banner as ScaledPicture objects, each given a fixed size, a
 * ground and a paint function. The title is drawn in bold white, centred between two x bounds over
 * a shaded fill. The banner draws a rounded frame, a heading, a large centred line and the web
 * address. Its colours and underline depend on whether it is highlighted. Text that might not fit
 * goes through FittingFont, which shrinks the font until it does.
 */
#include "shell_pictures.h"

#include "from_tcolor.h"
#include "program_identity.h"
#include "shell_colours.h"
#include "shell_frame.h"
#include "window_font.h"

#include <QPainter>

namespace {

constexpr QSize kTitleSize(617, 25);
constexpr QSize kBannerSize(137, 97);
// Between the "Файл" button and the "О программе" button.
constexpr int kTitleLeft = 56;
constexpr int kTitleRight = 456;

// The largest window font, from `pixelHeight` down, in which `text` fits `width`.
QFont FittingFont(const QString& text, int width, int pixelHeight, bool bold)
{
    QFont font = WindowFont(pixelHeight, bold);
    // Shrinks one pixel at a time and stops at 8 even if the text still overflows: from 11 it
    // tries at most 11, 10, 9 and 8.
    while (pixelHeight > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font = WindowFont(--pixelHeight, bold);
    return font;
}

struct BannerLook {
    QColor face;
    QColor frame;
    QColor address;
    bool underlined;
};

void PaintTitle(QPainter& painter)
{
    FillTitleShade(painter, kTitleSize);
    // 456 − 56 gives a 400-pixel-wide band over the full strip height.
    const QRect titleArea(kTitleLeft, 0, kTitleRight - kTitleLeft, kTitleSize.height());
    painter.setFont(FittingFont(kProgramTitle, titleArea.width(), 11, true));
    painter.setPen(Qt::white);
    painter.drawText(titleArea, Qt::AlignCenter, kProgramTitle);
}

void PaintBanner(QPainter& painter, bool highlighted)
{
    const BannerLook look = highlighted
        ? BannerLook{QColor(40, 82, 170), FromTColor(kAqua), FromTColor(kAqua), true}
        : BannerLook{FromTColor(kShellBlue), FromTColor(kSkyBlue), Qt::white, false};

    const QRect area(QPoint(), kBannerSize);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.frame, 2));
    painter.setBrush(look.face);
    // The 1-pixel inset keeps the 2-pixel pen, which is centred on the outline, inside 137 x 97.
    painter.drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 8, 8);

    // Text stays within 125 x 85; the heading drops 4 and the address rises 4 from its edges.
    const QRect inside = area.adjusted(6, 6, -6, -6);
    painter.setPen(FromTColor(kSkyBlue));
    painter.setFont(WindowFont(11, true));
    painter.drawText(inside.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Цветовые схемы"));
    painter.setPen(Qt::white);
    painter.setFont(WindowFont(22, true));
    painter.drawText(inside, Qt::AlignCenter, QStringLiteral("M55  S55"));

    QFont addressFont = FittingFont(kWebAddress, inside.width(), 11, false);
    addressFont.setUnderline(look.underlined);
    painter.setFont(addressFont);
    painter.setPen(look.address);
    painter.drawText(inside.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, kWebAddress);
}

} // namespace

ScaledPicture TitlePicture()
{
    return ScaledPicture(kTitleSize, ScaledPicture::Ground::Opaque, PaintTitle);
}

ScaledPicture BannerPicture(bool highlighted)
{
    return ScaledPicture(kBannerSize, ScaledPicture::Ground::Transparent,
                         [highlighted](QPainter& painter) { PaintBanner(painter, highlighted); });
}
