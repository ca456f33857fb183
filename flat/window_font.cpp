#include "window_font.h"

#include <QStringList>

QFont WindowFont(int pixelHeight, bool bold)
{
    QFont font;
    // "MS Sans Serif" exists only on Windows; Liberation Sans is the free face
    // closest to it in width, so captions still fit their buttons elsewhere.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
