#include "x_display.h"

#include "bounded_tool.h"
#include "wait_until.h"

#include <stdexcept>

namespace {

constexpr std::chrono::milliseconds kToolTimeout{10'000};
// xdotool's own default of 12 ms between keys lets a busy program miss some.
const QString kKeyDelayMilliseconds = QStringLiteral("30");

std::string Described(const QStringList& criteria)
{
    return "a window " + criteria.join(QLatin1Char(' ')).toStdString();
}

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

WindowId XDisplay::WaitForWindow(const QStringList& criteria)
{
    QStringList found;
    WaitUntil(Described(criteria) + " to show", [&] {
        found = VisibleWindows(criteria);
        return !found.isEmpty();
    });
    return found.constFirst();
}

void XDisplay::WaitUntilGone(const QStringList& criteria)
{
    WaitUntil(Described(criteria) + " to close", [&] { return VisibleWindows(criteria).isEmpty(); });
}

void XDisplay::WaitForFocus(const WindowId& window)
{
    WaitUntil("window " + window.toStdString() + " to take the keyboard",
              [&] { return QString::fromLatin1(Xdotool({QStringLiteral("getwindowfocus")}).trimmed()) == window; });
}

QRect XDisplay::Geometry(const WindowId& window)
{
    const QByteArray shell = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    return {ShellValue(shell, "X"), ShellValue(shell, "Y"), ShellValue(shell, "WIDTH"), ShellValue(shell, "HEIGHT")};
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
