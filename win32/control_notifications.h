// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Notifications the entry box and the labels send their parent in
// WM_COMMAND, beside the standard ones, so the window handles every
// control event in one place.

#include <windows.h>

namespace horlo {

// Enter or keypad Enter pressed, whatever the Shift, Ctrl and Alt keys.
inline constexpr WORD kEnterPressed = 0x7F01;
// The second press of a double-click, in the entry box or on a label.
inline constexpr WORD kDoublePressed = 0x7F02;
// The primary button pressed on a label, and released over it or elsewhere.
inline constexpr WORD kPressed = 0x7F03;
inline constexpr WORD kReleasedOver = 0x7F04;
inline constexpr WORD kReleasedElsewhere = 0x7F05;

// Sends one of these to the control's parent.
inline void NotifyParent(HWND control, WORD code)
{
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

}  // namespace horlo
