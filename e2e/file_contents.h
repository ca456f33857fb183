#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Every byte of the file; nothing when there is no such file.
inline QByteArray FileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
