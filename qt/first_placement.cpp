// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// A window placed by its client area alone is drawn half a title bar off
// the middle until it is centred once its frame is known: kwin draws a
// frame or two there first. Where the window manager tells the frame
// ahead (_NET_REQUEST_FRAME_EXTENTS), the window is placed by it; kwin
// does not, and draws a window of no opacity as nothing.

#include "qt/first_placement.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace horlo {
namespace {

constexpr int kAnswerWithinMs = 250;
constexpr unsigned long kAskAgainUs = 2000;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

bool RootSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    free(reply);
    return found;
}

QMargins FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extentsAtom)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extentsAtom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QMargins extents;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
    }
    free(reply);
    return extents;
}

// The frame the window manager will put around the unmapped WINDOW, or
// null where it does not say within kAnswerWithinMs.
QMargins FrameBeforeMapping(xcb_window_t window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extentsAtom = Atom(connection, "_NET_FRAME_EXTENTS");
    if (!RootSupports(connection, root, request))
        return {};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // Qt's own thread takes the connection's events, so the answer is
    // looked for rather than waited for.
    QElapsedTimer waited;
    waited.start();
    QMargins extents;
    while ((extents = FrameExtents(connection, window, extentsAtom)).isNull() && waited.elapsed() < kAnswerWithinMs)
        QThread::usleep(kAskAgainUs);
    return extents;
}

void HideUntilPlaced(xcb_window_t window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const std::uint32_t none = 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_WINDOW_OPACITY"),
                        XCB_ATOM_CARDINAL, 32, 1, &none);
    xcb_flush(connection);
}

}  // namespace

void PlaceCentredBeforeShowing(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QMargins extents;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        extents = FrameBeforeMapping(id);
        if (extents.isNull())
            HideUntilPlaced(id);
    }
    QRect frame = QRect(QPoint(), window.size()).marginsAdded(extents);
    frame.moveCenter(screen->availableGeometry().center());
    const QPoint client = frame.topLeft() + QPoint(extents.left(), extents.top());
    // By the client area's own place, which the window manager keeps
    // (static gravity), whether the window exists yet or not.
    if (QWindow* handle = window.windowHandle())
        handle->setPosition(client);
    else
        window.move(client);
}

}  // namespace horlo
