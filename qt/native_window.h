// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// What the window needs from the window system beyond Qt's reach: switching
// the attention-demanding look and the stacking above other windows on and
// off on demand, its opacity once it is mapped, bringing a window into
// view, knowing which effects the desktop cannot give at all, and pushing
// window changes to the display at once. Each platform supplies its
// own; where there is none, the calls do nothing.

#include <QMargins>
#include <QPoint>
#include <QString>
#include <QtGui/qwindowdefs.h>
#include <cstdint>
#include <functional>
#include <memory>

namespace horlo {

class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // Turns the window's attention-demanding look (a blinking caption and
    // task bar entry) on or off. A window id of 0 is ignored.
    virtual void SetDemandsAttention(WId window, bool on) = 0;

    // Whether SetKeptAbove works here; where it does not, the toolkit's own
    // stay-on-top flag is used.
    virtual bool CanKeepAbove() const = 0;
    // Why no window can be kept above the others here, in a few words for
    // the user (on Wayland; under an X window manager without that state,
    // Weston's); empty where one can.
    virtual QString WhyNoWindowStaysOnTop() const = 0;
    // Asks the window manager to keep a mapped window above all ordinary
    // windows, or to let it go back among them.
    virtual void SetKeptAbove(WId window, bool above) = 0;

    // Writes the window's opacity, 0 to 255: on a mapped window once more
    // (mutter as a Wayland compositor reads it only after the mapping), or
    // on one not yet mapped, to keep it out of sight until it is placed.
    virtual void SetOpacity(WId window, std::uint8_t alpha) = 0;

    // Asks the window manager to bring a window into view with the focus:
    // onto the workspace the user is on (or that workspace switched to it),
    // out of the minimised state and raised. A window id of 0 is ignored.
    virtual void Activate(WId window) = 0;

    // The widths of the frame that the window manager put around a mapped
    // window; null where unknown.
    virtual QMargins FrameExtents(WId window) const = 0;
    // Whether the window manager states those widths at all.
    virtual bool StatesFrameExtents() const = 0;
    // The widths of the frame the window manager will put around a window
    // not yet mapped, asked of it ahead; waits a quarter of a second at
    // most. Null where it does not answer such a request (kwin).
    virtual QMargins FrameExtentsBeforeMapping(WId window) = 0;

    // Moves a mapped window so that its client area's top-left corner
    // stands at this point, in the window system's own pixels; false where
    // it cannot be asked so (the caller then moves it in Qt's coordinates).
    virtual bool MoveClientTo(WId window, QPoint devicePixels) = 0;

    // The effects this desktop cannot give any window, in a sentence for
    // the user; empty when it gives them all.
    virtual QString MissingEffects() const = 0;

    // Sends changes still buffered for the display, so that a property set
    // from a timer shows at once rather than with the next repaint.
    virtual void Flush() = 0;

    // Calls covered(true) when other windows come to cover every pixel of
    // this one, and covered(false) when some of it shows again, before the
    // window system asks for the uncovered part to be drawn. Only where
    // the window system tells: a window that a compositing manager draws
    // is never reported covered. One window is watched at a time.
    virtual void WatchCovering(WId window, std::function<void(bool covered)> covered) = 0;

    // The implementation for the platform the application runs on.
    static std::unique_ptr<NativeWindow> ForThisPlatform();
};

}  // namespace horlo
