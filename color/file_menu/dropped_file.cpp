#include "dropped_file.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <system_error>

std::optional<std::string> DroppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QUrl& url = urls.front();
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return std::nullopt;
    // The name's bytes as the address carries them, percent-encoded: toLocalFile() would read them
    // as UTF-8 and lose those of a name in another encoding.
    const std::string name = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(name, unreadable))
        return std::nullopt;
    return name;
}

void JudgeDrag(QDropEvent& event)
{
    event.setDropAction(DroppedFile(event.mimeData()) ? Qt::CopyAction : Qt::IgnoreAction);
    event.accept();
}

QString RefusedDropMessage()
{
    return QStringLiteral("Откроется только один файл схемы: папки, несколько файлов сразу и другие данные "
                          "сюда не перетаскиваются.");
}
