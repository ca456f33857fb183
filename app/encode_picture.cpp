/*
 * Encodes a picture in memory, in the format chosen by the suffix of the output's name, and
 * returns either the bytes or the reason there are none.
 */
#include "encode_picture.h"

#include "picture_format.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// Qt's 75 blurs the window's small captions.
constexpr int kJpegQuality = 95;

} // namespace

EncodedPicture EncodePicture(const QImage& picture, std::string_view outputName)
{
    const std::optional<std::string_view> format = PictureFormatOf(outputName);
    if (!format)
        return {{}, QString::fromStdString(UnknownPictureFormatText(outputName))};
    EncodedPicture encoded;
    QBuffer buffer(&encoded.bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray(format->data(), static_cast<qsizetype>(format->size())));
    // Only JPEG is given a fixed quality; -1 leaves every other format at the writer's own
    // default.
    writer.setQuality(*format == "jpeg" ? kJpegQuality : -1);
    if (!writer.write(picture))
        return {{}, writer.errorString()};
    return encoded;
}
