#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

// Paths go to the file routines in the system's own encoding of file names, as bytes.
inline std::string ToFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A file name as the windows show it; bytes that are no text in that encoding show as
// replacement characters.
inline QString ShownName(const std::string& fileName)
{
    return QFile::decodeName(QByteArray::fromStdString(fileName));
}
