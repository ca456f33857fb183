/*
 * Drives the compositor's seat through wayvnc. The constructor starts wayvnc on a Unix socket in
 * the compositor's runtime folder, waits until it accepts a connection, and runs the RFB 3.8
 * handshake with no security up to the server's init message. After that, the socket carries only
 * pointer and key events from this client. Send blocks until each message is written, and Receive
 * is used only during the handshake. Every pointer event carries the whole state, so pointer_ and
 * buttons_ keep the last position and button mask, and each later pointer message repeats them.
 */
#include "vnc_seat.h"

#include "child_process.h"
#include "file_contents.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <stdexcept>
#include <string>

namespace {

constexpr int kTimeoutMilliseconds = 10'000;

// RFB, version 3.8: the message types and security type used here.
constexpr char kVersion[] = "RFB 003.008\n";
constexpr std::uint8_t kSecurityNone = 1;
constexpr std::uint8_t kKeyEvent = 4;
constexpr std::uint8_t kPointerEvent = 5;
constexpr std::uint8_t kLeftButton = 1;

// X keysyms: Latin-1 characters are their own codes.
constexpr std::uint32_t kShift = 0xffe1;
struct NamedKey {
    const char* name;
    std::uint32_t keysym;
};
constexpr NamedKey kNamedKeys[]{
    {"ctrl", 0xffe3}, {"shift", kShift}, {"alt", 0xffe9}, {"Return", 0xff0d},
    {"Escape", 0xff1b}, {"Tab", 0xff09}, {"BackSpace", 0xff08},
    // What Shift makes of Tab: held with Shift it is the backward Tab; Shift with the plain Tab's keysym is a forward Tab.
    {"ISO_Left_Tab", 0xfe20},
};

// The characters that the US layout puts on a key's second level.
bool NeedsShift(QChar character)
{
    // Only upper-case letters and the listed punctuation get Shift: 'A' and '?' are shifted, while
    // 'a', '7' and '/' are not.
    return character.isUpper() || QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(character);
}

// Table names are checked first, so "Tab" is a key and not three characters. Any other
// one-character name from space to '~' is its own keysym, so "o" gives the code of 'o'. Anything
// else throws, such as "é" or an empty name.
std::uint32_t Keysym(const QString& name)
{
    for (const NamedKey& key : kNamedKeys) {
        if (name == QLatin1String(key.name))
            return key.keysym;
    }
    if (name.size() == 1 && name.at(0).unicode() >= 0x20 && name.at(0).unicode() < 0x7f)
        return name.at(0).unicode();
    throw std::invalid_argument("no key named " + name.toStdString());
}

} // namespace

VncSeat::VncSeat(const QProcessEnvironment& compositor, const QString& folder, const Account& account)
{
    // The path that wayvnc is told to listen on, and that this client later connects to.
    const QString path = QDir(compositor.value(QStringLiteral("XDG_RUNTIME_DIR"))).filePath(QStringLiteral("vnc"));
    DieWithParent(process_);
    // wayvnc looks for its settings in the home folder, and finds none there.
    QProcessEnvironment environment = compositor;
    environment.insert(QStringLiteral("HOME"), folder);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    const QString log = QDir(folder).filePath(QStringLiteral("wayvnc.log"));
    process_.setStandardOutputFile(log);
    // A socket in the compositor's private folder: reached from no network, and no port to share.
    const Command wayvnc = account.Run(QStringLiteral(WAYVNC_PROGRAM),
                                       {QStringLiteral("--unix-socket"), QStringLiteral("--keyboard=us"), path});
    process_.start(wayvnc.program, wayvnc.arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " WAYVNC_PROGRAM);
    // Each poll first checks whether wayvnc has already ended, so a failed start throws with its
    // log instead of waiting out the patience. A connection is tried only once the socket file
    // exists.
    WaitUntil("wayvnc to take a client", [&] {
        if (process_.waitForFinished(0))
            throw std::runtime_error("wayvnc ended at start: " + FileContents(log).toStdString());
        if (!QFile::exists(path))
            return false;
        socket_.connectToServer(path);
        return socket_.waitForConnected(kTimeoutMilliseconds);
    });

    // The server speaks first with its 12-byte version, and the client echoes the same version
    // back.
    if (Receive(12) != kVersion)
        throw std::runtime_error("wayvnc speaks no RFB 3.8");
    Send(kVersion);
    // One count byte, then that many security-type bytes. An empty list fails the check below.
    const QByteArray types = Receive(static_cast<std::uint8_t>(Receive(1).at(0)));
    if (!types.contains(char(kSecurityNone)))
        throw std::runtime_error("wayvnc asks for a password");
    Send(QByteArray(1, char(kSecurityNone)));
    // The 4-byte big-endian security result is zero on success.
    if (qFromBigEndian<std::uint32_t>(Receive(4).constData()) != 0)
        throw std::runtime_error("wayvnc refused the client");
    // The shared flag lets other clients of wayvnc stay connected.
    Send(QByteArray(1, 1));  // shared
    // The screen's size and pixel format, then the desktop's name.
    const QByteArray init = Receive(24);
    // The server's init message ends with a 4-byte big-endian name length at offset 20. The name
    // is read and dropped, so nothing of the handshake is left unread.
    Receive(qFromBigEndian<std::uint32_t>(init.constData() + 20));
}

VncSeat::~VncSeat()
{
    // The socket is dropped at once, without flushing, before the process is stopped.
    socket_.abort();
    Stop(process_);
}

void VncSeat::Send(const QByteArray& message)
{
    socket_.write(message);
    // Loops because one wait may return after only part of the message is written.
    while (socket_.bytesToWrite() > 0) {
        if (!socket_.waitForBytesWritten(kTimeoutMilliseconds))
            throw std::runtime_error("wayvnc takes nothing more: " + socket_.errorString().toStdString());
    }
}

QByteArray VncSeat::Receive(qint64 size)
{
    // Waits until the whole size is buffered, so the read returns exactly `size` bytes.
    while (socket_.bytesAvailable() < size) {
        if (!socket_.waitForReadyRead(kTimeoutMilliseconds))
            throw std::runtime_error("wayvnc said nothing more: " + socket_.errorString().toStdString());
    }
    return socket_.read(size);
}

void VncSeat::Pointer()
{
    // Pointer event layout: type, button mask, then x and y as 16-bit big-endian values.
    QByteArray message(6, 0);
    message[0] = char(kPointerEvent);
    message[1] = char(buttons_);
    qToBigEndian<std::uint16_t>(static_cast<std::uint16_t>(pointer_.x()), message.data() + 2);
    qToBigEndian<std::uint16_t>(static_cast<std::uint16_t>(pointer_.y()), message.data() + 4);
    Send(message);
}

void VncSeat::Key(std::uint32_t keysym, bool down)
{
    // Key event layout: type, down flag, two padding bytes, then the 4-byte big-endian keysym.
    QByteArray message(8, 0);
    message[0] = char(kKeyEvent);
    message[1] = char(down ? 1 : 0);
    qToBigEndian<std::uint32_t>(keysym, message.data() + 4);
    Send(message);
}

void VncSeat::MovePointer(QPoint to)
{
    pointer_ = to;
    Pointer();
}

void VncSeat::Click(QPoint at)
{
    // The pointer moves first, so both press and release land at `at`.
    MovePointer(at);
    PressButton();
    ReleaseButton();
}

void VncSeat::PressButton()
{
    // Only the left-button bit changes. The pointer stays where the last move left it.
    buttons_ |= kLeftButton;
    Pointer();
}

void VncSeat::ReleaseButton()
{
    buttons_ &= ~kLeftButton;
    Pointer();
}

void VncSeat::PressKeys(const QString& keys)
{
    std::vector<std::uint32_t> held;
    // All names are resolved before any key goes down, so an unknown name throws with no key left
    // held. For "ctrl+o" the order is ctrl down, o down, o up, ctrl up.
    for (const QString& name : keys.split(QLatin1Char('+')))
        held.push_back(Keysym(name));
    for (const std::uint32_t keysym : held)
        Key(keysym, true);
    for (auto keysym = held.rbegin(); keysym != held.rend(); ++keysym)
        Key(*keysym, false);
}

void VncSeat::Type(const QString& text)
{
    // Each UTF-16 unit is looked up on its own, so a character outside printable ASCII throws. For
    // 'A', Shift is held around the press and release of the keysym of 'A'.
    for (const QChar character : text) {
        const std::uint32_t keysym = Keysym(QString(character));
        const bool shifted = NeedsShift(character);
        if (shifted)
            Key(kShift, true);
        Key(keysym, true);
        Key(keysym, false);
        if (shifted)
            Key(kShift, false);
    }
}
