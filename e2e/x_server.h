#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

// A private X server (Xvfb) on a display number nobody else uses, for as long as this object lives.
class XServer {
public:
    // Throws std::runtime_error when the server does not come up in time.
    explicit XServer(QSize screen = {1024, 768});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":<number>", for DISPLAY.
    const QString& Display() const { return display_; }

private:
    QProcess process_;
    QString display_;
};
