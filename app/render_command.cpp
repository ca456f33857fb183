/*
 * Carries out --render: it refuses an output that is the scheme file itself, fixes the clock's
 * moment, draws the never-shown main window with the scheme opened through console dialogs,
 * encodes the picture, and writes it by replacing the output file. Each step that fails prints one
 * line on standard error and ends with status 1. A scheme that does not open has already been
 * reported by the dialogs.
 */
#include "render_command.h"

#include "command_line.h"
#include "console_dialogs.h"
#include "encode_picture.h"
#include "failure_cause.h"
#include "file_bytes.h"
#include "render_moment.h"
#include "system_calls.h"
#include "tform1.h"

#include <QDateTime>

#include <sys/stat.h>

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
    // Anything the console dialogs reported means the file did not open as a scheme.
    if (dialogs.Told())
        return std::nullopt;
    // The window is opaque: the picture needs no alpha channel.
    return window.Picture(scale).toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<std::string> WritePicture(const QByteArray& bytes, const std::string& path)
{
    ReplaceReport report;
    switch (ReplaceFileBytes(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &report)) {
    case ReplaceOutcome::Written:
        // The picture is whole on disk even when only the folder's sync failed, so the message
        // says it was written.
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
    // stat follows links, so a link to the scheme file matches it; an output that does not exist
    // yet fails stat and counts as a different file.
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
    const char* sourceDateEpoch = std::getenv("SOURCE_DATE_EPOCH");
    const std::optional<QDateTime> moment = RenderMoment(sourceDateEpoch);
    if (!moment) {
        // The variable is set at this point, because an unset one gives the current moment.
        std::fprintf(stderr, "col-editor: SOURCE_DATE_EPOCH «%s» — не целое число секунд с 1970-01-01 00:00 UTC\n",
                     sourceDateEpoch);
        return 1;
    }
    const std::optional<QImage> picture = RenderScheme(*commandLine.file, commandLine.scale, *moment);
    // No message here: the dialogs have already printed the reason.
    if (!picture)
        return 1;
    const EncodedPicture encoded = EncodePicture(*picture, output);
    if (!encoded.failure.isEmpty()) {
        std::fprintf(stderr, "col-editor: картинка не записана в %s: %s\n", output.c_str(),
                     encoded.failure.toUtf8().constData());
        return 1;
    }
    if (const std::optional<std::string> failure = WritePicture(encoded.bytes, output)) {
        std::fprintf(stderr, "col-editor: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
