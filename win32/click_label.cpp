// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/click_label.h"

#include "win32/control_notifications.h"
#include "win32/subclass.h"

namespace horlo {
namespace {

// Turns the primary button's messages on a label into notifications to its parent; these stop
// here, so the static control adds no click notification of its own.
LRESULT CALLBACK ClickLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        // Held until the release, so the release comes here wherever it is.
        SetCapture(label);
        NotifyParent(label, kPressed);
        return 0;
    case WM_LBUTTONDBLCLK:
        // This message replaces the second press, so the capture is taken anew for its release.
        SetCapture(label);
        NotifyParent(label, kDoublePressed);
        return 0;
    case WM_LBUTTONUP: {
        // A release whose press was elsewhere, or whose capture was lost, goes unreported.
        if (GetCapture() != label)
            return 0;
        ReleaseCapture();
        RECT area{};
        GetClientRect(label, &area);
        // Left of or above the label, coordinates are negative: 0xFFFB must read as -5, not 65531.
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        NotifyParent(label, PtInRect(&area, at) ? kReleasedOver : kReleasedElsewhere);
        return 0;
    }
    }
    return CallOriginal(label, message, wParam, lParam);
}

}  // namespace

void MakeClickLabel(HWND label) { Subclass(label, ClickLabelProc); }

}  // namespace horlo
