#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <string>

struct CommandLine;
class QDateTime;

// The picture of the main window with `fileName` (the file system's bytes) opened in it as
// "Открыть" opens a chosen file, its
// clock showing `moment`, drawn at `scale` device pixels to a pixel. Whatever "Открыть" would
// show in a box goes to standard error, and then there is no picture.
std::optional<QImage> RenderScheme(const std::string& fileName, int scale, const QDateTime& moment);

// Writes the `bytes` of a picture at `path` through a temporary file, so that a write that fails
// leaves no part of a picture behind; the reason when it fails.
std::optional<QString> WritePicture(const QByteArray& bytes, const QString& path);

// `col-editor --render`: the picture of the file the command line names, taken now or at
// SOURCE_DATE_EPOCH, written to its output in the format of its name. The exit status.
int RunRenderCommand(const CommandLine& commandLine);
