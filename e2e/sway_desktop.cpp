/*
 * Runs a headless sway compositor under the given account, with a settings file and a runtime
 * folder kept in the test's folder, and lets the test work with it from outside. The constructor
 * waits for sway's IPC socket and for a file holding XWayland's display. It then gathers the
 * variables a client needs and checks that there is one screen. Swaymsg and Grab run tools with
 * those variables, and Windows reads the window tree through swaymsg. All of sway's output goes to
 * one log file: ProtocolMark takes its size as a byte offset, and ToldSince searches only what was
 * written after that offset.
 */
#include "sway_desktop.h"

#include "bounded_tool.h"
#include "child_process.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Applies to each single run of swaymsg or grim.
constexpr std::chrono::milliseconds kToolTimeout{10'000};
// Must match the resolution line in Configuration, because the constructor checks the screen sway
// reports against it.
constexpr QSize kScreenSize{1024, 768};

// Every window floats where it is first placed and keeps the size it asks for, as on a usual
// desktop; sway would tile them. Focus follows clicks, not the pointer. The X display of
// XWayland is written down for the test, which runs its X programs itself.
QByteArray Configuration(const QString& xDisplayFile)
{
    // The display is written to a .part file and then renamed, so that once the constructor sees
    // the file exist it is already complete and never read half written.
    return QByteArrayLiteral("output * resolution 1024x768 position 0 0 scale 1\n"
                             "default_border none\n"
                             "default_floating_border none\n"
                             "focus_follows_mouse no\n"
                             "for_window [app_id=\".*\"] floating enable\n"
                             "for_window [class=\".*\"] floating enable\n"
                             "xwayland enable\n"
                             "input type:keyboard repeat_rate 0\n")
        + "exec sh -c 'printf %s \"$DISPLAY\" > " + QFile::encodeName(xDisplayFile) + ".part && mv "
        + QFile::encodeName(xDisplayFile) + ".part " + QFile::encodeName(xDisplayFile) + "'\n";
}

// Returns the path so it can be used in the member initializer list, and mkpath also succeeds if
// the folder is already there.
QString MadeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make " + path.toStdString());
    return path;
}

// Missing keys read as 0, which gives an empty rectangle at the origin.
QRect RectOf(const QJsonObject& node)
{
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    return {rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
            rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt()};
}

// Views are the nodes that belong to a client; tiled ones first, then the floating ones
// bottom to top, as sway stacks them.
void CollectViews(const QJsonObject& node, std::vector<SwayWindow>& views)
{
    // Only client views carry a pid. When app_id is empty, the window_properties class is used
    // instead, as for X clients.
    if (node.contains(QStringLiteral("pid"))) {
        QString application = node.value(QStringLiteral("app_id")).toString();
        if (application.isEmpty())
            application = node.value(QStringLiteral("window_properties")).toObject().value(QStringLiteral("class")).toString();
        views.push_back({node.value(QStringLiteral("id")).toInteger(), application, RectOf(node),
                         node.value(QStringLiteral("focused")).toBool()});
    }
    // Depth first, with each node's tiled children before its floating ones, so the vector follows
    // that order.
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            CollectViews(child.toObject(), views);
    }
}

} // namespace

SwayDesktop::SwayDesktop(const QString& folder, const Account& account)
    : account_(account)
    , runtime_(MadeFolder(QDir(folder).filePath(QStringLiteral("sway-runtime"))))
    , log_(QDir(folder).filePath(QStringLiteral("sway.log")))
{
    account_.Own(folder);
    account_.Own(runtime_);
    // Owner-only access, as the XDG base directory rules ask of a runtime folder.
    QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString xDisplayFile = QDir(folder).filePath(QStringLiteral("x-display"));
    const QString configuration = QDir(folder).filePath(QStringLiteral("sway.conf"));
    QFile file(configuration);
    // The flush is checked so that a failed write shows up here rather than later, when sway reads
    // the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(Configuration(xDisplayFile)) < 0 || !file.flush())
        throw std::runtime_error("cannot write " + configuration.toStdString());
    file.close();
    account_.CheckReads(configuration);

    // The environment starts empty, so only the variables set below reach sway, and the test's own
    // display variables do not.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    // These three variables set the headless backend, no input devices and software rendering, so
    // sway needs no GPU, seat or real input.
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    // Every request of a client and every event sent to one, as sway handles it: the test
    // learns from it when sway has taken up a client's request.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("server"));
    DieWithParent(process_);
    // Into a file, which never fills up as a pipe the test reads only now and then would.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // With the channels merged, sway's standard error goes into the same log.
    process_.setStandardOutputFile(log_);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder);
    const Command sway = account_.Run(QStringLiteral(SWAY_PROGRAM), {QStringLiteral("-c"), configuration});
    process_.start(sway.program, sway.arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " SWAY_PROGRAM);

    QString socket;
    WaitUntil("sway to take clients", [&] {
        // Each poll first checks whether sway has already ended, so a crash at start fails at once
        // with the log instead of waiting out the timeout.
        if (process_.waitForFinished(0))
            throw std::runtime_error("sway ended at start:\n" + Report().toStdString());
        // QDir::System is needed because sockets are not listed without it.
        const QStringList sockets = QDir(runtime_).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        socket = sockets.isEmpty() ? QString() : QDir(runtime_).filePath(sockets.constFirst());
        return !socket.isEmpty() && QFile::exists(xDisplayFile);
    });
    // The pattern leaves out the wayland-N.lock files, and exactly one socket must remain.
    const QStringList displays = QDir(runtime_).entryList({QStringLiteral("wayland-*")}, QDir::System).filter(
        QRegularExpression(QStringLiteral("^wayland-\\d+$")));
    if (displays.size() != 1)
        throw std::runtime_error("sway made no single Wayland socket");
    // Every tool that Swaymsg and Grab start runs with these variables.
    clientVariables_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    clientVariables_.insert(QStringLiteral("WAYLAND_DISPLAY"), displays.constFirst());
    clientVariables_.insert(QStringLiteral("SWAYSOCK"), socket);
    clientVariables_.insert(QStringLiteral("PATH"), environment.value(QStringLiteral("PATH")));
    QFile written(xDisplayFile);
    if (!written.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + xDisplayFile.toStdString());
    xDisplay_ = QString::fromLatin1(written.readAll().trimmed());

    const QJsonArray outputs = QJsonDocument::fromJson(Swaymsg({QStringLiteral("-t"), QStringLiteral("get_outputs")})).array();
    if (outputs.size() != 1 || RectOf(outputs.at(0).toObject()).size() != kScreenSize
        || outputs.at(0).toObject().value(QStringLiteral("scale")).toDouble() != 1.0)
        throw std::runtime_error("sway's screen is not the one 1024 x 768 screen at scale 1 asked for");
}

SwayDesktop::~SwayDesktop()
{
    Stop(process_);
}

// --raw makes swaymsg print plain JSON even when attached to a terminal, which is what
// QJsonDocument parses here.
QByteArray SwayDesktop::Swaymsg(const QStringList& arguments)
{
    const Command swaymsg = account_.Run(QStringLiteral(SWAYMSG_PROGRAM), QStringList{QStringLiteral("--raw")} + arguments);
    return RunToolChecked(swaymsg.program, swaymsg.arguments, clientVariables_, kToolTimeout);
}

std::vector<SwayWindow> SwayDesktop::Windows()
{
    std::vector<SwayWindow> views;
    CollectViews(QJsonDocument::fromJson(Swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")})).object(), views);
    return views;
}

void SwayDesktop::Focus(qint64 window)
{
    Swaymsg({QStringLiteral("[con_id=%1] focus").arg(window)});
}

QImage SwayDesktop::Grab()
{
    // grim writes a PPM picture to standard output, named by "-".
    const Command grim = account_.Run(QStringLiteral(GRIM_PROGRAM), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")});
    QImage picture;
    if (!picture.loadFromData(RunToolChecked(grim.program, grim.arguments, clientVariables_, kToolTimeout), "PPM"))
        throw std::runtime_error("grim's picture is no PPM picture");
    return picture;
}

QByteArray SwayDesktop::LogSince(qsizetype mark)
{
    QFile log(log_);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(mark))
        throw std::runtime_error("cannot read sway's log " + log_.toStdString());
    return log.readAll();
}

qsizetype SwayDesktop::ProtocolMark()
{
    // Take the mark before acting, then pass it to ToldSince to search only what sway logged
    // afterwards.
    return QFileInfo(log_).size();
}

bool SwayDesktop::ToldSince(qsizetype mark, const QRegularExpression& pattern)
{
    // Latin-1 turns each byte into one character, so no byte in the log can fail to decode.
    return pattern.match(QString::fromLatin1(LogSince(mark))).hasMatch();
}

// The protocol log's lines begin with a time stamp in brackets.
QString SwayDesktop::Report()
{
    QByteArray said;
    for (const QByteArray& line : LogSince(0).split('\n')) {
        if (!line.startsWith('['))
            said += line + '\n';
    }
    // The state shows whether sway crashed or is still running but silent.
    const QString state = process_.state() == QProcess::NotRunning ? QStringLiteral("sway has ended")
                                                                   : QStringLiteral("sway is running");
    return state + QStringLiteral("; its log:\n") + QString::fromLocal8Bit(said);
}
