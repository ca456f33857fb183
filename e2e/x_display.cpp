/*
 * Drives an X server in two ways. Pointer, keys, window search, focus, titles, geometry and the
 * clipboard go through short runs of xdotool or xclip, each bounded in time and run in an
 * environment that holds DISPLAY. Window properties, the window tree, screen grabs and the
 * keyboard-grab test go through the one XCB connection that the object opens in its constructor
 * and closes in its destructor. Each XCB reply is wrapped so that std::free releases it. Calls
 * that must succeed go through Xdotool and RunToolChecked; calls for which a non-zero exit is
 * itself an answer use RunTool and read the exit code.
 */
#include "x_display.h"

#include "bounded_tool.h"

#include <QSysInfo>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Every tool run started here is given this bound, so a hung tool cannot stall the test past ten
// seconds.
constexpr std::chrono::milliseconds kToolTimeout{10'000};
// A pause between typed keys, as a typist makes, so a program busy repainting still takes each in turn.
const QString kKeyDelayMilliseconds = QStringLiteral("30");

// Reads xdotool's --shell output, one NAME=value a line. The '=' is part of the match, so "X"
// never takes "WIDTH=616"; for "WIDTH=616" it skips 6 characters and gives 616. A value that is no
// number gives 0; a missing name throws.
int ShellValue(const QByteArray& shell, const char* name)
{
    for (const QByteArray& line : shell.split('\n')) {
        if (line.startsWith(QByteArray(name) + '='))
            return line.mid(qstrlen(name) + 1).toInt();
    }
    throw std::runtime_error(std::string("xdotool gave no ") + name);
}

// XCB's replies are the caller's to free.
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// A null reply stays a null owner, so callers test the result just as they would the raw pointer.
template <class Reply>
XcbReply<Reply> Owned(Reply* reply)
{
    return {reply, &std::free};
}

// Only the first screen that the setup lists is used, here and by every caller.
const xcb_screen_t* ScreenOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

xcb_window_t RootOf(xcb_connection_t* connection)
{
    return ScreenOf(connection)->root;
}

// Gives 0 when the server lists no format for the depth, which IsRgb32 then turns down.
int BitsPerPixel(const xcb_setup_t* setup, std::uint8_t depth)
{
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format)) {
        if (format.data->depth == depth)
            return format.data->bits_per_pixel;
    }
    return 0;
}

// Gives nullptr when no allowed depth carries the visual; IsRgb32 tests for that before reading
// any masks.
const xcb_visualtype_t* VisualOf(const xcb_screen_t* screen, xcb_visualid_t id)
{
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem > 0; xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem > 0; xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == id)
                return visual.data;
        }
    }
    return nullptr;
}

// Whether a picture the server gave is laid out as QImage's RGB32: a 32-bit word a pixel in this
// machine's byte order, red, green and blue from the high byte down (the top byte is padding, which RGB32 ignores).
bool IsRgb32(xcb_connection_t* connection, const xcb_get_image_reply_t& image)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The server's byte order must match this machine's, or the words read as RGB32 would have
    // their bytes the wrong way round.
    const auto hostOrder =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    const xcb_visualtype_t* visual = VisualOf(ScreenOf(connection), image.visual);
    return setup->image_byte_order == hostOrder && BitsPerPixel(setup, image.depth) == 32 && visual
        && visual->red_mask == 0xff0000 && visual->green_mask == 0x00ff00 && visual->blue_mask == 0x0000ff;
}

// The whole of a window's property, or nothing when the server does not answer.
XcbReply<xcb_get_property_reply_t> PropertyOf(xcb_connection_t* connection, xcb_window_t window,
                                              std::string_view name, xcb_atom_t type)
{
    // only_if_exists is 0, so the atom is created when the server has none; only a failed reply
    // gives nothing.
    const auto atom = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    if (!atom)
        return Owned<xcb_get_property_reply_t>(nullptr);
    // The length counts 32-bit units; the largest asks for all there is.
    return Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, type, 0, UINT32_MAX / 4), nullptr));
}

} // namespace

// environment_ starts empty and gets only DISPLAY, so every tool reaches this display whatever the
// test process's own DISPLAY is.
XDisplay::XDisplay(const QString& display)
    : name_(display)
    , connection_(xcb_connect(display.toLatin1().constData(), nullptr))
{
    environment_.insert(QStringLiteral("DISPLAY"), display);
    // xcb_connect gives a connection object even when it fails, and that object must still be
    // freed. The destructor does not run after a throw here, so the disconnect has to come first.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to the X display " + display.toStdString());
    }
}

XDisplay::~XDisplay()
{
    xcb_disconnect(connection_);
}

QByteArray XDisplay::Xdotool(const QStringList& arguments)
{
    return RunToolChecked(QStringLiteral(XDOTOOL_PROGRAM), arguments, environment_, kToolTimeout);
}

void XDisplay::MovePointer(QPoint to)
{
    // --sync makes xdotool wait until the pointer has arrived, so the next step starts from the
    // new place.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(to.x()), QString::number(to.y())});
}

void XDisplay::Click(QPoint at)
{
    // The move and the click run in one process, so the press lands on the point just reached.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void XDisplay::PressButton(QPoint at)
{
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
}

// No point is given: the button comes up wherever PressButton or a later MovePointer left the
// pointer.
void XDisplay::ReleaseButton()
{
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void XDisplay::PressKeys(const QString& keys)
{
    // Splitting on spaces with empty parts skipped turns "Tab  space" into the two arguments "Tab"
    // and "space". Each key is separated from the next by the 30 ms delay.
    Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), kKeyDelayMilliseconds}
            + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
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
    // xdotool prints one id a line; when nothing matches it exits non-zero with no output, which
    // gives an empty list.
    return QString::fromLatin1(result.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Without a window manager the keyboard may follow the pointer, and xdotool then names no window.
WindowId XDisplay::FocusedWindow()
{
    const ToolResult result =
        RunTool(QStringLiteral(XDOTOOL_PROGRAM), {QStringLiteral("getwindowfocus")}, environment_, kToolTimeout);
    // A non-zero exit is read as no focused window, not as an error.
    return result.exitCode == 0 ? QString::fromLatin1(result.output.trimmed()) : WindowId();
}

QRect XDisplay::Geometry(const WindowId& window)
{
    const QByteArray shell = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    // For output holding X=10, Y=20, WIDTH=616 and HEIGHT=378 this gives QRect(10, 20, 616, 378).
    return {ShellValue(shell, "X"), ShellValue(shell, "Y"), ShellValue(shell, "WIDTH"), ShellValue(shell, "HEIGHT")};
}

QString XDisplay::Title(const WindowId& window)
{
    return QString::fromUtf8(Xdotool({QStringLiteral("getwindowname"), window})).trimmed();
}

WindowId XDisplay::TransientFor(const WindowId& window)
{
    // An id that does not parse gives window 0, whose property read fails and so gives an empty
    // result.
    const auto property = PropertyOf(connection_, window.toUInt(), "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    // At least one 32-bit value is needed before the first is read.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 4)
        return {};
    return QString::number(*static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())));
}

// _NET_WM_ICON is a row of numbers: width, height, then every pixel as ARGB, for each picture in turn.
QList<QImage> XDisplay::Icons(const WindowId& window)
{
    const auto property = PropertyOf(connection_, window.toUInt(), "_NET_WM_ICON", XCB_ATOM_CARDINAL);
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) == 0)
        throw std::runtime_error("the window has no icon");
    const auto* numbers = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    // The value length is in bytes; with format 32, each 4 bytes are one number.
    const std::size_t count = static_cast<std::size_t>(xcb_get_property_value_length(property.get())) / 4;
    QList<QImage> icons;
    // A picture is read only while its width and height are both there. For 6 numbers holding a 2
    // x 2 picture, at goes 0, 2, 6; 8 > 6 then ends the loop. A single trailing number is ignored.
    for (std::size_t at = 0; at + 2 <= count;) {
        const std::uint32_t width = numbers[at++];
        const std::uint32_t height = numbers[at++];
        // Checked before the QImage is made and filled, so no read goes past the property's end.
        if (width == 0 || height == 0 || at + std::size_t(width) * height > count)
            throw std::runtime_error("the window's icon is cut short");
        QImage icon(int(width), int(height), QImage::Format_ARGB32);
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                icon.setPixel(x, y, numbers[at++]);
        }
        icons.append(icon);
    }
    return icons;
}

// Read through the connection the test holds: a screen grab is asked for again and again while the
// test waits, and a tool started for each would cost far more than the picture itself.
QImage XDisplay::Grab()
{
    // Asks for the whole root window with every plane.
    const xcb_screen_t* screen = ScreenOf(connection_);
    auto image = Owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, UINT32_MAX),
        nullptr));
    if (!image)
        throw std::runtime_error("the X server did not give the screen's picture");
    if (!IsRgb32(connection_, *image))
        throw std::runtime_error("the screen's pixels are not 24-bit colour in 32-bit words of this machine's byte order"
                                 " (depth " + std::to_string(image->depth) + ")");
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    // Rows are taken as tightly packed 32-bit pixels, which IsRgb32 has just checked for.
    const int bytesPerLine = width * 4;
    if (xcb_get_image_data_length(image.get()) < bytesPerLine * height)
        throw std::runtime_error("the screen's picture is cut short");
    // The picture takes the reply over and frees it with its last copy.
    std::uint8_t* pixels = xcb_get_image_data(image.get());
    // pixels points into the reply. release() hands the reply to QImage's cleanup, so the
    // unique_ptr does not free it a second time.
    return QImage(pixels, width, height, bytesPerLine, QImage::Format_RGB32, &std::free, image.release());
}

QByteArray XDisplay::Clipboard(const QString& type)
{
    const ToolResult result = RunTool(QStringLiteral(XCLIP_PROGRAM),
                                      {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), type,
                                       QStringLiteral("-o")},
                                      environment_, kToolTimeout);
    // A non-zero exit from xclip, as when nothing of that type is offered, gives an empty array.
    return result.exitCode == 0 ? result.output : QByteArray();
}

std::vector<MappedWindow> XDisplay::MappedTopLevelWindows()
{
    const auto tree = Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, RootOf(connection_)), nullptr));
    if (!tree)
        throw std::runtime_error("the X server did not list the root window's children");
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    std::vector<MappedWindow> mapped;
    // The tree lists the root's children in stacking order, bottom first, and the result keeps
    // that order.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = Owned(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;  // gone meanwhile, or not shown
        const auto geometry =
            Owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, children[i]), nullptr));
        // A window whose geometry reply fails is left out. Its position is relative to the root,
        // which is its parent.
        if (geometry)
            mapped.push_back({QString::number(children[i]), QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
    }
    return mapped;
}

bool XDisplay::HasWindowManager()
{
    const auto property = PropertyOf(connection_, RootOf(connection_), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    // Only the presence of a value counts; the window it names is not checked.
    return property && xcb_get_property_value_length(property.get()) > 0;
}

bool XDisplay::KeyboardGrabbed()
{
    // Tries to take the keyboard itself: success means no other client holds it.
    const auto grab = Owned(xcb_grab_keyboard_reply(
        connection_,
        xcb_grab_keyboard(connection_, 0, RootOf(connection_), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    if (!grab)
        throw std::runtime_error("the X server did not answer a keyboard grab");
    if (grab->status == XCB_GRAB_STATUS_SUCCESS) {
        // The ungrab has no reply, so the flush sends it at once instead of leaving the keyboard
        // held by the test.
        xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    // Only ALREADY_GRABBED counts; other failures, such as a frozen or unviewable root, give
    // false.
    return grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}
