// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/ok_button.h"

#include <commctrl.h>

#include "behaviour/form_definition.h"
#include "win32/dpi.h"
#include "win32/subclass.h"

namespace horlo {
namespace {

// The focus rectangle's inset from the button's edge, and the room kept
// between it and the caption, in pixels at 96 dots per inch.
constexpr int kFocusInsetAt96 = 4;
constexpr int kCaptionMarginAt96 = 2;

// The scale is read from the button's window at each call, so no size is kept from an earlier
// resolution.
int Scaled(HWND button, int pixelsAt96) { return ScaledPixels(pixelsAt96, static_cast<int>(DpiOf(button))); }

LRESULT CALLBACK OkButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The dialog keyboard handling asks here who wants a key, and lParam is null when the question
    // concerns no particular message. Claiming Enter brings its WM_KEYDOWN to this procedure; the
    // original's flags stay in the answer.
    case WM_GETDLGCODE: {
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        if (pending && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN)
            return CallOriginal(button, message, wParam, lParam) | DLGC_WANTMESSAGE;
        break;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            SendMessageW(button, BM_CLICK, 0, 0);
            return 0;
        }
        break;
    // The key press handled above also yields a carriage return character, which is dropped here
    // so that the original procedure doesn't get it.
    case WM_CHAR:
        if (wParam == L'\r')
            return 0;
        break;
    }
    return CallOriginal(button, message, wParam, lParam);
}

}  // namespace

void MakeOkButton(HWND button) { Subclass(button, OkButtonProc); }

// Paints back to front: face, edge, caption, then focus rectangle. A disabled button takes the
// system's grey instead of the given text colour.
void DrawOkButton(const DRAWITEMSTRUCT& item, COLORREF face, COLORREF text)
{
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    HBRUSH brush = CreateSolidBrush(face);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    DrawEdge(dc, &area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    wchar_t caption[64] = {};
    GetWindowTextW(item.hwndItem, caption, 64);
    RECT label = area;
    if (pressed)
        OffsetRect(&label, 1, 1);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : text);
    // The button's own font: the drawing context need not hold it.
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    DrawTextW(dc, caption, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The context belongs to the caller, so its font is put back.
    SelectObject(dc, oldFont);

    if (item.itemState & ODS_FOCUS) {
        RECT focus = area;
        const int inset = Scaled(item.hwndItem, kFocusInsetAt96);
        InflateRect(&focus, -inset, -inset);
        // DrawFocusRect inverts pixels, so a second call over the same place would erase it; the
        // fresh face fill above prevents that.
        DrawFocusRect(dc, &focus);
    }
}

int OkButtonWidth(HWND button)
{
    wchar_t text[64] = {};
    GetWindowTextW(button, text, 64);
    HDC dc = GetDC(button);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    RECT fit{0, 0, 0, 0};
    DrawTextW(dc, text, -1, &fit, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    // The margins count on both sides: at 96 dots per inch, a caption 50 pixels wide gives 50 + 2
    // * (4 + 2) = 62.
    return fit.right + 2 * Scaled(button, kFocusInsetAt96 + kCaptionMarginAt96);
}

}  // namespace horlo
