// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once

class QWidget;

namespace horlo {

// Places a window that has not been shown yet so that its frame, title bar
// included, stands in the middle of its screen's free area from its first
// frame on. The frame the window manager will draw is asked for before the
// window is mapped, where it answers such a request (mutter, openbox,
// xfwm4 ...), and awaited for a quarter of a second at most. Elsewhere
// (kwin) the window is placed by its client area and made fully
// transparent on X11, so that a compositor shows nothing of it until its
// owner, once it has centred the frame, writes its opacity again.
void PlaceCentredBeforeShowing(QWidget& window);

}  // namespace horlo
