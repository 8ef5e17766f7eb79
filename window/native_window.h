#pragma once
// What the window needs from the window system beyond Qt's reach: switching
// the attention-demanding look on and off on demand, and pushing window
// changes to the display at once. Each platform supplies its own; where
// there is none, the calls do nothing.

#include <QtGui/qwindowdefs.h>
#include <memory>

namespace horlo {

class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // Turns the window's attention-demanding look (a blinking caption and
    // task bar entry) on or off. A window id of 0 is ignored.
    virtual void SetDemandsAttention(WId window, bool on) = 0;

    // Sends changes still buffered for the display, so that a property set
    // from a timer shows at once rather than with the next repaint.
    virtual void Flush() = 0;

    // The implementation for the platform the application runs on.
    static std::unique_ptr<NativeWindow> ForThisPlatform();
};

}  // namespace horlo
