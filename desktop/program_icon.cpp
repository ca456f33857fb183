#include "program_icon.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>

// The build stores raw pixels, one file a size named after it ("48.argb"): decoding PNG would
// load Qt's image plugins and cost the start-up some milliseconds.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const QFileInfo& picture : QDir(QStringLiteral(":/icon")).entryInfoList()) {
        const int size = picture.baseName().toInt();
        const QByteArray pixels = QResource(picture.filePath()).uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_ARGB32_Premultiplied);
        // A copy, since the pixels above go when this step ends.
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}
