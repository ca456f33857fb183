#pragma once

#include "builtin_schemes.h"
#include "open_scheme.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A built-in scheme's text as a file, with CR LF line ends.
inline QByteArray BuiltinSchemeFile(std::string_view scheme)
{
    QByteArray bytes;
    for (const std::string& line : FindBuiltinScheme(scheme).text)
        bytes += QByteArray::fromStdString(line) + "\r\n";
    return bytes;
}

// The Latin-1 text as a Windows editor saves it as "Unicode": UTF-16 behind its byte-order mark.
inline QByteArray Utf16File(const QString& text, QStringEncoder::Encoding encoding = QStringEncoder::Utf16LE)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// A file in `folder` named as old archives name them, in windows-1251: "бронза.col", whose
// bytes are no UTF-8. It holds the built-in scheme "tin". Gives its name in the file system's bytes.
inline std::string WriteTinUnderAWindows1251Name(const QString& folder)
{
    const std::string name = QFile::encodeName(QDir(folder).filePath(QString())).toStdString() + "\xe1\xf0\xee\xed\xe7\xe0.col";
    std::ofstream file(name, std::ios::binary);
    file << BuiltinSchemeFile("tin").toStdString();
    EXPECT_TRUE(file.flush()) << "cannot write " << name;
    return name;
}

// A file handed to the window by name, and its bytes; nothing when there is no such file.
struct NamedFile {
    const char* name;
    std::optional<QByteArray> bytes;

    friend void PrintTo(const NamedFile& file, std::ostream* out) { *out << file.name; }
};

// Files that "Открыть" answers in each of its ways: applied, refused with a message, ended by an error.
inline std::vector<NamedFile> FilesOpenAnswersEachWay()
{
    const QByteArray tin = BuiltinSchemeFile("tin");
    return {
        {"tin.col", tin},
        {"unicode.col", Utf16File(QString::fromLatin1(tin))},
        {"notes.txt", "255 255 255 100\r\nnot a scheme\r\n"},
        {"spaces.col", QByteArray(tin).replace("100\r\n", "100  \r\n")},
        {"short.col", "ColourScheme\r\nshort\r\nData\r\n000 000 000 100\r\n"},
        {"letters.col", QByteArray(tin).replace("096 096 096 100", "abc 096 096 100")},
        {"huge.col", tin.leftJustified(kSchemeFileLimit + 1, ' ')},
    };
}

// A test's name for a file: its name with '_' for '.'.
inline std::string NamedFileTestName(const testing::TestParamInfo<NamedFile>& info)
{
    return QString::fromLatin1(info.param.name).replace(u'.', u'_').toStdString();
}
