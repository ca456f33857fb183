#include "about_title_picture.h"

#include "desktop_colours.h"
#include "from_tcolor.h"
#include "program_identity.h"
#include "shell_colours.h"
#include "window_font.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr QSize kTitleSize(410, 25);
constexpr int kTextLeft = 8;
constexpr int kMarkGap = 10;

}  // namespace

QPixmap AboutTitlePicture()
{
    QPixmap picture(kTitleSize);
    QPainter painter(&picture);
    // The same shade as the main window's strip, so the two read as one program.
    QLinearGradient shade(0, 0, kTitleSize.width(), 0);
    shade.setColorAt(0, FromTColor(kShellBlue));
    shade.setColorAt(1, kDesktopColour);
    painter.fillRect(picture.rect(), shade);

    const QFont font = WindowFont(kEightPointPixels, true);
    painter.setFont(font);
    const QString mark = QStringLiteral("О программе");
    QRect textArea(kTextLeft, 0, kTitleSize.width() - kTextLeft, kTitleSize.height());
    painter.setPen(FromTColor(kSkyBlue));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, mark);
    textArea.setLeft(textArea.left() + QFontMetrics(font).horizontalAdvance(mark) + kMarkGap);
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, kProgramTitle);
    return picture;
}
