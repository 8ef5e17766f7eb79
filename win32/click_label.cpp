// SPDX-License-Identifier: MIT
#include "win32/click_label.h"

#include <commctrl.h>

#include "win32/control_notifications.h"

namespace horlo {
namespace {

LRESULT CALLBACK ClickLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        // Held until the release, so the release comes here wherever it is.
        SetCapture(label);
        NotifyParent(label, kPressed);
        return 0;
    case WM_LBUTTONDBLCLK:
        SetCapture(label);
        NotifyParent(label, kDoublePressed);
        return 0;
    case WM_LBUTTONUP: {
        if (GetCapture() != label)
            return 0;
        ReleaseCapture();
        RECT area{};
        GetClientRect(label, &area);
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        NotifyParent(label, PtInRect(&area, at) ? kReleasedOver : kReleasedElsewhere);
        return 0;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(label, ClickLabelProc, 0);
        break;
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

void MakeClickLabel(HWND label) { SetWindowSubclass(label, ClickLabelProc, 0, 0); }

}  // namespace horlo
