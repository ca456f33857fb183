#include "x_display.h"

#include "bounded_tool.h"

#include <stdexcept>

namespace {

constexpr std::chrono::milliseconds kToolTimeout{10'000};
// A pause between typed keys, as a typist makes, so a program busy repainting still takes each in turn.
const QString kKeyDelayMilliseconds = QStringLiteral("30");

int ShellValue(const QByteArray& shell, const char* name)
{
    for (const QByteArray& line : shell.split('\n')) {
        if (line.startsWith(QByteArray(name) + '='))
            return line.mid(qstrlen(name) + 1).toInt();
    }
    throw std::runtime_error(std::string("xdotool gave no ") + name);
}

} // namespace

XDisplay::XDisplay(const QString& display)
{
    environment_.insert(QStringLiteral("DISPLAY"), display);
}

QByteArray XDisplay::Xdotool(const QStringList& arguments)
{
    return RunToolChecked(QStringLiteral(XDOTOOL_PROGRAM), arguments, environment_, kToolTimeout);
}

void XDisplay::MovePointer(QPoint to)
{
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(to.x()), QString::number(to.y())});
}

void XDisplay::Click(QPoint at)
{
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void XDisplay::PressKeys(const QString& keys)
{
    Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), kKeyDelayMilliseconds, keys});
}

void XDisplay::Type(const QString& text)
{
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), kKeyDelayMilliseconds, text});
}

// Found nothing is an answer here, not a failure.
QStringList XDisplay::VisibleWindows(const QStringList& criteria)
{
    const ToolResult result = RunTool(QStringLiteral(XDOTOOL_PROGRAM),
                                      QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + criteria,
                                      environment_, kToolTimeout);
    return QString::fromLatin1(result.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Without a window manager the keyboard may follow the pointer, and xdotool then names no window.
WindowId XDisplay::FocusedWindow()
{
    const ToolResult result =
        RunTool(QStringLiteral(XDOTOOL_PROGRAM), {QStringLiteral("getwindowfocus")}, environment_, kToolTimeout);
    return result.exitCode == 0 ? QString::fromLatin1(result.output.trimmed()) : WindowId();
}

QRect XDisplay::Geometry(const WindowId& window)
{
    const QByteArray shell = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    return {ShellValue(shell, "X"), ShellValue(shell, "Y"), ShellValue(shell, "WIDTH"), ShellValue(shell, "HEIGHT")};
}

// _NET_WM_ICON is a row of numbers: width, height, then every pixel as ARGB, for each picture in turn.
QList<QImage> XDisplay::Icons(const WindowId& window)
{
    // xprop shortens long properties unless told a length; an icon of 256 pixels is some 700 KB of text.
    const QByteArray text = RunToolChecked(
        QStringLiteral(XPROP_PROGRAM),
        {QStringLiteral("-len"), QStringLiteral("100000000"), QStringLiteral("-notype"), QStringLiteral("-id"), window,
         QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"), QStringLiteral(" = $0+\n"),
         QStringLiteral("_NET_WM_ICON")},
        environment_, kToolTimeout);
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        throw std::runtime_error("the window has no icon");
    const QList<QByteArray> numbers = text.mid(equals + 1).trimmed().split(',');
    QList<QImage> icons;
    for (qsizetype at = 0; at + 2 <= numbers.size();) {
        const int width = numbers[at++].trimmed().toInt();
        const int height = numbers[at++].trimmed().toInt();
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > numbers.size())
            throw std::runtime_error("the window's icon is cut short");
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, numbers[at++].trimmed().toUInt());
        }
        icons.append(icon);
    }
    return icons;
}

QImage XDisplay::Grab()
{
    const QByteArray png = RunToolChecked(QStringLiteral(IMPORT_PROGRAM),
                                          {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")},
                                          environment_, kToolTimeout);
    QImage picture;
    if (!picture.loadFromData(png, "PNG"))
        throw std::runtime_error("the screen grab is no PNG picture");
    return picture;
}
