// SPDX-License-Identifier: MIT
// The X11 side of NativeWindow, through the xcb connection that Qt already
// holds. Window managers honour _NET_WM_STATE requests sent to the root
// window, also while a modal box of ours is open, which is when Qt's own
// alert() does nothing. Staying on top goes the same way, and only once
// the window is mapped: IceWM never removes an ABOVE state that a window
// already had when it was mapped, which is what Qt's flag writes.

#include "qt/native_window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <optional>
#include <xcb/xcb.h>

namespace horlo {
namespace {

constexpr std::uint32_t kNetWmStateRemove = 0;
constexpr std::uint32_t kNetWmStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

// The atoms used here, interned all together the first time one is needed:
// one round trip to the X server for all of them, rather than one for each
// atom each time.
enum class Name : std::size_t {
    WmState,
    DemandsAttention,
    Above,
    WindowOpacity,
    WmDesktop,
    CurrentDesktop,
    ActiveWindow,
    FrameExtents,
    Supported,
};
constexpr std::array kNames = {
    "_NET_WM_STATE",  "_NET_WM_STATE_DEMANDS_ATTENTION", "_NET_WM_STATE_ABOVE", "_NET_WM_WINDOW_OPACITY",
    "_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP",           "_NET_ACTIVE_WINDOW",  "_NET_FRAME_EXTENTS",
    "_NET_SUPPORTED",
};
static_assert(kNames.size() == static_cast<std::size_t>(Name::Supported) + 1, "a name for each atom");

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

    void SetDemandsAttention(WId window, bool on) override { ChangeState(window, on, Atom(Name::DemandsAttention)); }

    bool CanKeepAbove() const override { return true; }

    bool WindowsCanStayOnTop() const override { return !screen_ || RootSupports(Name::Above); }

    void SetKeptAbove(WId window, bool above) override { ChangeState(window, above, Atom(Name::Above)); }

    void SetOpacity(WId window, std::uint8_t alpha) override
    {
        if (!window)
            return;
        // As Qt writes it: the level scaled to the whole 32-bit range.
        const std::uint32_t value = alpha * 0x01010101u;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window),
                            Atom(Name::WindowOpacity), XCB_ATOM_CARDINAL, 32, 1, &value);
        Flush();
    }

    void Activate(WId window) override
    {
        if (!window || !screen_)
            return;
        const auto id = static_cast<xcb_window_t>(window);
        // Window managers (openbox) let an application activate its window
        // only on the workspace in view: it is moved there first, which is
        // also where the user who is to see it is.
        // Both asked for before either answer is awaited: one round trip.
        const auto currentAsked = AskCardinal(screen_->root, Name::CurrentDesktop);
        const auto onAsked = AskCardinal(id, Name::WmDesktop);
        const auto current = Cardinal(currentAsked);
        const auto on = Cardinal(onAsked);
        if (current && on && *on != *current && *on != kAllDesktops) {
            xcb_client_message_event_t move = Message(id, Atom(Name::WmDesktop));
            move.data.data32[0] = *current;
            move.data.data32[1] = kSourceApplication;
            SendToRoot(move);
        }
        xcb_client_message_event_t activate = Message(id, Atom(Name::ActiveWindow));
        activate.data.data32[0] = kSourceApplication;
        activate.data.data32[1] = XCB_CURRENT_TIME;
        SendToRoot(activate);
    }

    QMargins FrameExtents(WId window) const override
    {
        if (!window)
            return {};
        const auto cookie = xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window),
                                             Atom(Name::FrameExtents), XCB_ATOM_CARDINAL, 0, 4);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
        QMargins extents;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
        }
        free(reply);
        return extents;
    }

    bool StatesFrameExtents() const override { return screen_ && RootSupports(Name::FrameExtents); }

    QString MissingEffects() const override
    {
        // A window manager without EWMH (Weston's XWayland, twm) neither
        // stacks on request nor passes opacity to a compositor.
        if (screen_ && !RootSupports(Name::Above))
            return QStringLiteral("this window manager cannot keep a window on top, make it translucent or "
                                  "make it blink; Horlo runs without those effects");
        return {};
    }

    void Flush() override { xcb_flush(connection_); }

private:
    void ChangeState(WId window, bool on, xcb_atom_t state)
    {
        if (!window || !screen_)
            return;
        xcb_client_message_event_t message = Message(static_cast<xcb_window_t>(window), Atom(Name::WmState));
        message.data.data32[0] = on ? kNetWmStateAdd : kNetWmStateRemove;
        message.data.data32[1] = state;
        message.data.data32[3] = kSourceApplication;
        SendToRoot(message);
    }

    static xcb_client_message_event_t Message(xcb_window_t window, xcb_atom_t type)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = type;
        return message;
    }

    xcb_get_property_cookie_t AskCardinal(xcb_window_t window, Name name) const
    {
        return xcb_get_property(connection_, 0, window, Atom(name), XCB_ATOM_CARDINAL, 0, 1);
    }

    std::optional<std::uint32_t> Cardinal(xcb_get_property_cookie_t asked) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, asked, nullptr);
        std::optional<std::uint32_t> value;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return value;
    }

    // Requests to the window manager go to the root window.
    void SendToRoot(const xcb_client_message_event_t& message)
    {
        xcb_send_event(connection_, 0, screen_->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        Flush();
    }

    bool RootSupports(Name name) const
    {
        const xcb_atom_t wanted = Atom(name);
        const auto cookie = xcb_get_property(connection_, 0, screen_->root, Atom(Name::Supported),
                                             XCB_ATOM_ATOM, 0, 4096);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
        bool found = false;
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            found = std::find(atoms, atoms + count, wanted) != atoms + count;
        }
        free(reply);
        return found;
    }

    xcb_atom_t Atom(Name name) const
    {
        if (!atomsInterned_) {
            atomsInterned_ = true;
            std::array<xcb_intern_atom_cookie_t, kNames.size()> asked{};
            for (std::size_t i = 0; i < kNames.size(); ++i)
                asked[i] = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(qstrlen(kNames[i])), kNames[i]);
            for (std::size_t i = 0; i < kNames.size(); ++i) {
                xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, asked[i], nullptr);
                atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
                free(reply);
            }
        }
        return atoms_[static_cast<std::size_t>(name)];
    }

    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
    mutable bool atomsInterned_ = false;
    mutable std::array<xcb_atom_t, kNames.size()> atoms_{};
    std::unique_ptr<CoveringWatch> watch_;
};

class NoNativeWindow final : public NativeWindow {
public:
    void SetDemandsAttention(WId, bool) override {}
    bool CanKeepAbove() const override { return false; }
    bool WindowsCanStayOnTop() const override
    {
        return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }
    void SetKeptAbove(WId, bool) override {}
    void SetOpacity(WId, std::uint8_t) override {}
    void Activate(WId) override {}
    QMargins FrameExtents(WId) const override { return {}; }
    bool StatesFrameExtents() const override { return false; }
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
