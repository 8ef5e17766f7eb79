#pragma once
// Notifications the entry box and the OK button send their parent in
// WM_COMMAND, beside the standard ones, so the window handles every
// control event in one place.

#include <windows.h>

namespace horlo {

// Enter or keypad Enter pressed, whatever the Shift, Ctrl and Alt keys.
inline constexpr WORD kEnterPressed = 0x7F01;
// A double-click in the entry box.
inline constexpr WORD kDoubleClicked = 0x7F02;

}  // namespace horlo
