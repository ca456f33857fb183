#include "title_strip.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

TitleStrip::TitleStrip(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void TitleStrip::setPicture(ScaledPicture picture)
{
    picture_ = std::move(picture);
    update();
}

void TitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.Draw(painter, QPoint());
}

namespace {

// A Wayland compositor takes a move request only while the button that asked is held, so it can
// be asked at the press. An X window manager takes it whenever it comes: asked at the press of a
// quick click, it may get the request after the release and go on moving the window until the
// next click. There it is asked once the pointer moves with the button down.
bool AsksAtPress()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// A press on a hosted button never gets here: the button takes it.
// Where the window system moves windows itself (any Wayland compositor, an X window manager),
// it is asked to, as a program cannot place its own window there; it keeps the grabbed point
// under the pointer. Where it refuses (an X server with no window manager), the strip moves
// the window itself.
void TitleStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        grabOffset_ = event->globalPosition().toPoint() - window()->pos();
        systemAsked_ = AsksAtPress();
        if (systemAsked_ && AskSystemMove())
            grabOffset_.reset();
    }
    event->accept();
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (grabOffset_) {
        // Moved first, so that the window manager starts with the grabbed point under the pointer.
        window()->move(event->globalPosition().toPoint() - *grabOffset_);
        if (!std::exchange(systemAsked_, true) && AskSystemMove())
            grabOffset_.reset();
    }
    event->accept();
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    grabOffset_.reset();
    event->accept();
}

bool TitleStrip::AskSystemMove()
{
    QWindow* handle = window()->windowHandle();
    return handle != nullptr && handle->startSystemMove();
}
