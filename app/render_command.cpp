#include "render_command.h"

#include "command_line.h"
#include "console_dialogs.h"
#include "encode_picture.h"
#include "render_moment.h"
#include "tform1.h"
#include "window_picture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

std::optional<QImage> RenderScheme(const std::string& fileName, int scale, const QDateTime& moment)
{
    ConsoleDialogs dialogs;
    // Never shown: the window starts with no scheme and no clock, and opening the file gives it
    // every colour of the picture.
    TForm1 window(dialogs);
    window.ShowMoment(moment);
    window.OpenStartFile(fileName);
    if (dialogs.Told())
        return std::nullopt;
    // The window is opaque: the picture needs no alpha channel.
    return WindowPicture(window, scale).toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<QString> WritePicture(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

int RunRenderCommand(const CommandLine& commandLine)
{
    const char* sourceDateEpoch = std::getenv("SOURCE_DATE_EPOCH");
    const std::optional<QDateTime> moment = RenderMoment(sourceDateEpoch);
    if (!moment) {
        std::fprintf(stderr, "col-editor: SOURCE_DATE_EPOCH «%s» — не целое число секунд с 1970-01-01 00:00 UTC\n",
                     sourceDateEpoch);
        return 1;
    }
    const std::optional<QImage> picture = RenderScheme(*commandLine.file, commandLine.scale, *moment);
    if (!picture)
        return 1;
    const QString output = QFile::decodeName(commandLine.output.c_str());
    const EncodedPicture encoded = EncodePicture(*picture, commandLine.output);
    const std::optional<QString> failure =
        encoded.failure.isEmpty() ? WritePicture(encoded.bytes, output) : std::optional(encoded.failure);
    if (failure) {
        std::fprintf(stderr, "col-editor: картинка не записана в %s: %s\n",
                     QDir::toNativeSeparators(output).toUtf8().constData(), failure->toUtf8().constData());
        return 1;
    }
    return 0;
}
