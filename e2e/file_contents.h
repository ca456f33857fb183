#pragma once

#include "builtin_schemes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <string_view>

// Every byte of the file; nothing when there is no such file.
inline QByteArray FileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A built-in scheme as a file holds it: its lines, each ended with CR LF.
inline QByteArray BuiltinFile(std::string_view scheme)
{
    QByteArray bytes;
    for (const std::string& line : FindBuiltinScheme(scheme).text)
        bytes += QByteArray::fromStdString(line) + "\r\n";
    return bytes;
}
