#include "render_command.h"

#include "command_line.h"
#include "console_dialogs.h"
#include "tform1.h"
#include "window_picture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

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

std::optional<QString> WritePng(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

int RunRenderCommand(const CommandLine& commandLine)
{
    const std::optional<QImage> picture = RenderScheme(*commandLine.file, commandLine.scale,
                                                       QDateTime::currentDateTime());
    if (!picture)
        return 1;
    const QString output = QFile::decodeName(commandLine.output.c_str());
    if (const std::optional<QString> failure = WritePng(*picture, output)) {
        std::fprintf(stderr, "col-editor: картинка не записана в %s: %s\n",
                     QDir::toNativeSeparators(output).toUtf8().constData(), failure->toUtf8().constData());
        return 1;
    }
    return 0;
}
