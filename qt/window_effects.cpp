// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The toolkit calls that act on the whole window: its translucency, its
// stacking above other windows and its attention-demanding look.

#include <QApplication>
#include <QWindow>

#include "qt/form_window.h"
#include "qt/native_window.h"

namespace horlo {

void QtFormWindow::SetOpacity(std::uint8_t alpha)
{
    // Qt writes _NET_WM_WINDOW_OPACITY on X11, which compositing window
    // managers honour; before the window exists it keeps the value for it.
    opacity_ = alpha;
    setWindowOpacity(alpha / 255.0);
    native_->Flush();
}

void QtFormWindow::SetTopmost(bool topmost)
{
    keptAbove_ = topmost;
    if (native_->CanKeepAbove()) {
        // Asked of the window manager once the window is mapped; the first
        // mapping applies what was chosen before it.
        if (mapped_) {
            native_->SetKeptAbove(winId(), topmost);
            if (topmost)
                raise();
        }
        return;
    }
    // Elsewhere, the QWindow's flag restacks a shown window in place; the
    // widget's setter would re-create it, with a new id and the focus lost.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, topmost);
        if (topmost && isVisible())
            raise();
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    }
    native_->Flush();
}

std::string QtFormWindow::WhyNotOnTop() const { return native_->WhyNoWindowStaysOnTop().toStdString(); }

NativeHandle QtFormWindow::ActiveWindow()
{
    const QWidget* active = QApplication::activeWindow();
    return active ? static_cast<NativeHandle>(active->winId()) : 0;
}

void QtFormWindow::FlashWindow(NativeHandle window, bool invert)
{
    // Window managers draw attention their own way from a state held until
    // the normal look: toggled with every flash, it would blink nowhere, and
    // GNOME Shell would show a banner each time.
    if (!window || invert == flashShown_)
        return;
    flashShown_ = invert;
    native_->SetDemandsAttention(static_cast<WId>(window), flashShown_);
}

}  // namespace horlo
