#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// "MS Sans Serif" exists only on Windows; Liberation Sans is the free face closest to it in width,
// so captions still fit their buttons elsewhere. A family that is not installed is left out of the
// list: asking for it sends the font system through every fallback of every script at start-up.
QStringList WindowFamilies()
{
    const QString windows = QStringLiteral("MS Sans Serif");
    const QString free = QStringLiteral("Liberation Sans");
    return QFontDatabase::hasFamily(windows) ? QStringList{windows, free} : QStringList{free};
}

}  // namespace

QFont WindowFont(int pixelHeight, bool bold)
{
    static const QStringList families = WindowFamilies();
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
