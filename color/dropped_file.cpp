/*
 * Checks dragged data for exactly one local regular file and returns its path, or nothing
 * otherwise, and supplies the message shown when such a drop is refused.
 */
#include "dropped_file.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<QString> DroppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    // Several addresses are refused as a whole rather than taking the first; an address that is
    // not a local file is refused too.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    QString path = urls.front().toLocalFile();
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

QString RefusedDropMessage()
{
    return QStringLiteral("Откроется только один файл схемы: папки, несколько файлов сразу и другие данные "
                          "сюда не перетаскиваются.");
}
