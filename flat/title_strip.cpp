#include "title_strip.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>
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

// An X window manager asked to move the window at the press takes the request whenever it comes:
// where the release of a quick click reaches the program first, the manager would go on moving
// the window until the next click. The program that asked calls the move off with the cancel
// action of _NET_WM_MOVERESIZE.
void CallOffSystemMove(QWindow& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    constexpr std::string_view kMoveResize = "_NET_WM_MOVERESIZE";
    constexpr std::uint32_t kMoveResizeCancel = 11;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, kMoveResize.size(), kMoveResize.data()), nullptr);
    if (atom == nullptr)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom->atom;
    message.data.data32[2] = kMoveResizeCancel;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1;  // asked by an application
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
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
        systemMoves_ = AskSystemMove();
        if (!systemMoves_)
            grabOffset_ = event->globalPosition().toPoint() - window()->pos();
    }
    event->accept();
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (grabOffset_)
        window()->move(event->globalPosition().toPoint() - *grabOffset_);
    event->accept();
}

// A release that reaches the strip while the window system was to move the window came before
// the window system took the pointer.
void TitleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(systemMoves_, false) && window()->windowHandle() != nullptr)
        CallOffSystemMove(*window()->windowHandle());
    grabOffset_.reset();
    event->accept();
}

bool TitleStrip::AskSystemMove()
{
    QWindow* handle = window()->windowHandle();
    return handle != nullptr && handle->startSystemMove();
}
