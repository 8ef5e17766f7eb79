// The X11 side of NativeWindow, through the xcb connection that Qt already
// holds. Window managers such as openbox honour _NET_WM_STATE requests sent
// to the root window, also while a modal box of ours is open, which is
// when Qt's own alert() does nothing.

#include "window/native_window.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace horlo {
namespace {

constexpr std::uint32_t kNetWmStateRemove = 0;
constexpr std::uint32_t kNetWmStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

class X11Window final : public NativeWindow {
public:
    explicit X11Window(xcb_connection_t* connection) : connection_(connection)
    {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    }

    void SetDemandsAttention(WId window, bool on) override
    {
        if (!window || !screen_)
            return;
        // Asked for on first use, to keep two round trips off the start.
        if (netWmState_ == XCB_ATOM_NONE) {
            netWmState_ = Atom("_NET_WM_STATE");
            demandsAttention_ = Atom("_NET_WM_STATE_DEMANDS_ATTENTION");
        }
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(window);
        message.type = netWmState_;
        message.data.data32[0] = on ? kNetWmStateAdd : kNetWmStateRemove;
        message.data.data32[1] = demandsAttention_;
        message.data.data32[3] = kSourceApplication;
        xcb_send_event(connection_, 0, screen_->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        Flush();
    }

    void Flush() override { xcb_flush(connection_); }

private:
    xcb_atom_t Atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return atom;
    }

    xcb_connection_t* connection_;
    xcb_screen_t* screen_ = nullptr;
    xcb_atom_t netWmState_ = XCB_ATOM_NONE;
    xcb_atom_t demandsAttention_ = XCB_ATOM_NONE;
};

class NoNativeWindow final : public NativeWindow {
public:
    void SetDemandsAttention(WId, bool) override {}
    void Flush() override {}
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
