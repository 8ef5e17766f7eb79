// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The X11 side of NativeWindow, through the xcb connection that Qt already
// holds. Window managers honour _NET_WM_STATE requests sent to the root
// window, also while a modal box of ours is open, which is when Qt's own
// alert() does nothing. Staying on top goes the same way, and only once
// the window is mapped: IceWM never removes an ABOVE state that a window
// already had when it was mapped, which is what Qt's flag writes.

#include "qt/native_window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <optional>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace horlo {
namespace {

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;
// How long the window manager has to tell a frame asked for ahead, and how
// often it is looked for meanwhile.
constexpr qint64 kFrameAnswerWithinMs = 250;
constexpr unsigned long kFrameLookAgainUs = 2000;
// Not among the EWMH names, but what compositing managers read.
constexpr char kWindowOpacity[] = "_NET_WM_WINDOW_OPACITY";

// The X server says when a window is fully covered (VisibilityNotify),
// before the Expose events of a part that shows again; Qt does not ask
// for it, so the window's event mask gets it added.
class CoveringWatch final : public QAbstractNativeEventFilter {
public:
    CoveringWatch(xcb_window_t window, std::function<void(bool)> covered)
        : window_(window), covered_(std::move(covered))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CoveringWatch() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }
    CoveringWatch(const CoveringWatch&) = delete;
    CoveringWatch& operator=(const CoveringWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        if (visibility->window == window_)
            covered_(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
        return false;
    }

private:
    xcb_window_t window_;
    std::function<void(bool)> covered_;
};

class X11Window final : public NativeWindow {
public:
    explicit X11Window(xcb_connection_t* connection) : connection_(connection)
    {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    }
    ~X11Window() override
    {
        if (atomsInterned_)
            xcb_ewmh_connection_wipe(&ewmh_);
    }
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    void WatchCovering(WId window, std::function<void(bool)> covered) override
    {
        watch_.reset();
        if (!window)
            return;
        const auto id = static_cast<xcb_window_t>(window);
        xcb_get_window_attributes_reply_t* attributes
            = xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
        if (!attributes)
            return;
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        free(attributes);
        watch_ = std::make_unique<CoveringWatch>(id, std::move(covered));
        xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &mask);
        Flush();
    }

    void SetDemandsAttention(WId window, bool on) override
    {
        ChangeState(window, on, Ewmh()._NET_WM_STATE_DEMANDS_ATTENTION);
    }

    bool CanKeepAbove() const override { return true; }

    QString WhyNoWindowStaysOnTop() const override
    {
        if (!screen_ || RootSupports(Ewmh()._NET_WM_STATE_ABOVE))
            return {};
        return QStringLiteral("This window manager cannot keep a window on top");
    }

    void SetKeptAbove(WId window, bool above) override { ChangeState(window, above, Ewmh()._NET_WM_STATE_ABOVE); }

    void SetOpacity(WId window, std::uint8_t alpha) override
    {
        if (!window)
            return;
        Ewmh();
        // As Qt writes it: the level scaled to the whole 32-bit range.
        const std::uint32_t value = alpha * 0x01010101u;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), opacity_,
                            XCB_ATOM_CARDINAL, 32, 1, &value);
        Flush();
    }

    void Activate(WId window) override
    {
        if (!window || !screen_)
            return;
        const auto id = static_cast<xcb_window_t>(window);
        xcb_ewmh_connection_t& ewmh = Ewmh();
        // Window managers (openbox) let an application activate its window
        // only on the workspace in view: it is moved there first, which is
        // also where the user who is to see it is.
        // Both asked for before either answer is awaited: one round trip.
        const auto currentAsked = xcb_ewmh_get_current_desktop(&ewmh, kScreen);
        const auto onAsked = xcb_ewmh_get_wm_desktop(&ewmh, id);
        std::uint32_t current = 0;
        std::uint32_t on = 0;
        const bool knowCurrent = xcb_ewmh_get_current_desktop_reply(&ewmh, currentAsked, &current, nullptr) != 0;
        const bool knowOn = xcb_ewmh_get_wm_desktop_reply(&ewmh, onAsked, &on, nullptr) != 0;
        if (knowCurrent && knowOn && on != current && on != kAllDesktops)
            xcb_ewmh_request_change_wm_desktop(&ewmh, kScreen, id, current, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        xcb_ewmh_request_change_active_window(&ewmh, kScreen, id, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL,
                                              XCB_CURRENT_TIME, XCB_WINDOW_NONE);
        Flush();
    }

    QMargins FrameExtents(WId window) const override
    {
        if (!window)
            return {};
        xcb_ewmh_connection_t& ewmh = Ewmh();
        xcb_ewmh_get_extents_reply_t extents{};
        if (!xcb_ewmh_get_frame_extents_reply(&ewmh, xcb_ewmh_get_frame_extents(&ewmh, static_cast<xcb_window_t>(window)),
                                              &extents, nullptr))
            return {};
        return QMargins(int(extents.left), int(extents.top), int(extents.right), int(extents.bottom));
    }

    bool StatesFrameExtents() const override { return screen_ && RootSupports(Ewmh()._NET_FRAME_EXTENTS); }

    QMargins FrameExtentsBeforeMapping(WId window) override
    {
        if (!window || !screen_ || !RootSupports(Ewmh()._NET_REQUEST_FRAME_EXTENTS))
            return {};
        xcb_ewmh_request_frame_extents(&Ewmh(), kScreen, static_cast<xcb_window_t>(window));
        Flush();
        // Qt's own thread takes the connection's events, so the answer is
        // looked for rather than waited for.
        QElapsedTimer waited;
        waited.start();
        QMargins extents;
        while ((extents = FrameExtents(window)).isNull() && waited.elapsed() < kFrameAnswerWithinMs)
            QThread::usleep(kFrameLookAgainUs);
        return extents;
    }

    // Qt gives its windows static gravity: the window manager takes the
    // point asked for as the client area's, not its frame's.
    bool MoveClientTo(WId window, QPoint devicePixels) override
    {
        if (!window)
            return false;
        const std::uint32_t place[] = {static_cast<std::uint32_t>(devicePixels.x()),
                                       static_cast<std::uint32_t>(devicePixels.y())};
        xcb_configure_window(connection_, static_cast<xcb_window_t>(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                             place);
        Flush();
        return true;
    }

    QString MissingEffects() const override
    {
        // A window manager without EWMH (Weston's XWayland, twm) neither
        // stacks on request nor passes opacity to a compositor.
        if (screen_ && !RootSupports(Ewmh()._NET_WM_STATE_ABOVE))
            return QStringLiteral("this window manager cannot keep a window on top, make it translucent or "
                                  "make it blink; Horlo runs without those effects");
        return {};
    }

    void Flush() override { xcb_flush(connection_); }

private:
    // Qt's connection serves the one screen the window is on.
    static constexpr int kScreen = 0;

    // The request goes to the root window, where window managers take it,
    // also while a modal box of ours is open.
    void ChangeState(WId window, bool on, xcb_atom_t state)
    {
        if (!window || !screen_)
            return;
        xcb_ewmh_request_change_wm_state(&Ewmh(), kScreen, static_cast<xcb_window_t>(window),
                                         on ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE, state, XCB_ATOM_NONE,
                                         XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        Flush();
    }

    bool RootSupports(xcb_atom_t wanted) const
    {
        xcb_ewmh_connection_t& ewmh = Ewmh();
        xcb_ewmh_get_atoms_reply_t supported{};
        if (!xcb_ewmh_get_supported_reply(&ewmh, xcb_ewmh_get_supported(&ewmh, kScreen), &supported, nullptr))
            return false;
        const xcb_atom_t* begin = supported.atoms;
        const xcb_atom_t* end = begin + supported.atoms_len;
        const bool found = std::find(begin, end, wanted) != end;
        xcb_ewmh_get_atoms_reply_wipe(&supported);
        return found;
    }

    // The atoms, interned all together the first time one is needed: one
    // round trip to the X server for all of them, the opacity's among them.
    xcb_ewmh_connection_t& Ewmh() const
    {
        if (!atomsInterned_) {
            atomsInterned_ = true;
            xcb_intern_atom_cookie_t* asked = xcb_ewmh_init_atoms(connection_, &ewmh_);
            const auto opacityAsked = xcb_intern_atom(connection_, 0, sizeof kWindowOpacity - 1, kWindowOpacity);
            xcb_ewmh_init_atoms_replies(&ewmh_, asked, nullptr);
            if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, opacityAsked, nullptr)) {
                opacity_ = reply->atom;
                free(reply);
            }
        }
        return ewmh_;
    }

    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
    mutable bool atomsInterned_ = false;
    mutable xcb_ewmh_connection_t ewmh_{};
    mutable xcb_atom_t opacity_ = XCB_ATOM_NONE;
    std::unique_ptr<CoveringWatch> watch_;
};

class NoNativeWindow final : public NativeWindow {
public:
    void SetDemandsAttention(WId, bool) override {}
    bool CanKeepAbove() const override { return false; }
    QString WhyNoWindowStaysOnTop() const override
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return {};
        return QStringLiteral("Wayland lets no window keep itself on top");
    }
    void SetKeptAbove(WId, bool) override {}
    void SetOpacity(WId, std::uint8_t) override {}
    void Activate(WId) override {}
    QMargins FrameExtents(WId) const override { return {}; }
    bool StatesFrameExtents() const override { return false; }
    QMargins FrameExtentsBeforeMapping(WId) override { return {}; }
    bool MoveClientTo(WId, QPoint) override { return false; }
    QString MissingEffects() const override
    {
        // Wayland gives clients no say over their stacking or opacity.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return QStringLiteral("Wayland lets no window keep itself on top, make itself translucent or "
                                  "blink; Horlo runs without those effects (under XWayland it has them)");
        return {};
    }
    void Flush() override {}
    void WatchCovering(WId, std::function<void(bool)>) override {}
};

}  // namespace

std::unique_ptr<NativeWindow> NativeWindow::ForThisPlatform()
{
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t* connection = x11->connection())
            return std::make_unique<X11Window>(connection);
    return std::make_unique<NoNativeWindow>();
}

}  // namespace horlo
