#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string_view>

// What --render writes: the bytes of `picture` in the format its output's name asks for, the same
// bytes whenever the picture is the same, or why there are none.
struct EncodedPicture {
    QByteArray bytes;
    QString failure;  // empty when `bytes` hold the picture
};
EncodedPicture EncodePicture(const QImage& picture, std::string_view outputName);
