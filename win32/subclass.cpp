// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/subclass.h"

namespace horlo {

// Once per control: a second call would save the first procedure as the original, whose
// CallOriginal would then call itself endlessly.
void Subclass(HWND control, WNDPROC procedure)
{
    const LONG_PTR original = SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    SetWindowLongPtrW(control, GWLP_USERDATA, original);
}

LRESULT CallOriginal(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA));
    // CallWindowProcW is needed: the saved value may be a handle, not an address.
    return CallWindowProcW(original, control, message, wParam, lParam);
}

}  // namespace horlo
