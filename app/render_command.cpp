#include "render_command.h"

#include "command_line.h"
#include "console_dialogs.h"
#include "failure_cause.h"
#include "file_bytes.h"
#include "system_calls.h"
#include "tform1.h"
#include "window_picture.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageWriter>

#include <sys/stat.h>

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

QByteArray EncodePng(const QImage& picture)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return encoded;
}

std::optional<std::string> WritePicture(const QByteArray& bytes, const std::string& path)
{
    ReplaceReport report;
    switch (ReplaceFileBytes(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &report)) {
    case ReplaceOutcome::Written:
        if (!report.folderNotSynced)
            return std::nullopt;
        return "картинка записана в " + path + ", но папку с ней не удалось записать на диск: "
            + FailureCause(report.error, report.where);
    case ReplaceOutcome::NotARegularFile:
        return "картинка не записана в " + path + ": это не обычный файл.";
    case ReplaceOutcome::Failed:
        break;
    }
    return "картинка не записана в " + path + ": " + ReplaceFailureCause(report);
}

namespace {

// Whether two names lead to one file, through links too.
bool SameFile(const std::string& one, const std::string& other)
{
    struct stat first {}, second {};
    return sys::stat(one.c_str(), &first) == 0 && sys::stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

} // namespace

int RunRenderCommand(const CommandLine& commandLine)
{
    const std::string& output = commandLine.output;
    if (SameFile(output, *commandLine.file)) {
        std::fprintf(stderr, "col-editor: картинка не записана в %s: это сам файл схемы, он остаётся как был.\n",
                     output.c_str());
        return 1;
    }
    const std::optional<QImage> picture = RenderScheme(*commandLine.file, commandLine.scale,
                                                       QDateTime::currentDateTime());
    if (!picture)
        return 1;
    if (const std::optional<std::string> failure = WritePicture(EncodePng(*picture), output)) {
        std::fprintf(stderr, "col-editor: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
