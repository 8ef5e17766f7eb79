// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A control's own window procedure put in front of its class's, through
// the window's procedure pointer. comctl32's SetWindowSubclass reads a
// window property on every message, which Wine turns into a request to
// its server each time: several for every tick of the clock line, and for
// every blink of the caret.

#include <windows.h>

namespace horlo {

// Puts procedure in front of the control's own; the control's user data
// holds the procedure it had, so it must be free (it is, for the standard
// controls).
void Subclass(HWND control, WNDPROC procedure);
// What the control would have done with the message without ours.
LRESULT CallOriginal(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace horlo
