#pragma once

#include "account.h"

#include <QLocalSocket>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <cstdint>

// A pointer and a keyboard of the compositor's seat, as a person at a remote screen has them:
// wayvnc, run as `account` on a socket in `folder`, turns what this small RFB client sends
// into a virtual pointer and keyboard of the seat. Points are in screen pixels. Every call ends
// in bounded time or throws.
class VncSeat {
public:
    // Returns once wayvnc takes the client. Throws std::runtime_error when it does not.
    VncSeat(const QProcessEnvironment& compositor, const QString& folder, const Account& account);
    ~VncSeat();
    VncSeat(const VncSeat&) = delete;
    VncSeat& operator=(const VncSeat&) = delete;

    void MovePointer(QPoint to);
    void Click(QPoint at);
    // The left button pressed where the pointer is, and released: a drag between.
    void PressButton();
    void ReleaseButton();
    // One key, or keys held together, by their names joined with "+": "Return", "ctrl+o", "alt+h".
    void PressKeys(const QString& keys);
    // Text of the US keyboard's printable characters, key by key, with Shift where they need it.
    void Type(const QString& text);

private:
    void Send(const QByteArray& message);
    QByteArray Receive(qint64 size);
    void Pointer();
    void Key(std::uint32_t keysym, bool down);

    QProcess process_;
    QLocalSocket socket_;
    QPoint pointer_;
    std::uint8_t buttons_ = 0;
};
