// SPDX-License-Identifier: MIT
#include "win32/entry_box.h"

#include "win32/control_notifications.h"
#include "win32/subclass.h"

namespace horlo {
namespace {

bool IsEnterChar(WPARAM character) { return character == L'\r' || character == L'\n'; }

LRESULT CALLBACK EntryBoxProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter is the box's own, not the dialog navigation's.
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        if (pending && pending->wParam == VK_RETURN
            && (pending->message == WM_KEYDOWN || pending->message == WM_SYSKEYDOWN))
            return CallOriginal(edit, message, wParam, lParam) | DLGC_WANTMESSAGE;
        break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Alt+Enter comes as a system key; it is Enter all the same.
        if (wParam == VK_RETURN) {
            NotifyParent(edit, kEnterPressed);
            return 0;
        }
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        // The carriage return (or Ctrl+Enter's line feed) that follows would
        // only beep in a single-line box.
        if (IsEnterChar(wParam))
            return 0;
        break;
    case WM_LBUTTONDBLCLK: {
        const LRESULT result = CallOriginal(edit, message, wParam, lParam);
        NotifyParent(edit, kDoublePressed);
        return result;
    }
    }
    return CallOriginal(edit, message, wParam, lParam);
}

}  // namespace

void MakeEntryBox(HWND edit)
{
    // 0 lifts the limit to the most an edit control can hold.
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    Subclass(edit, EntryBoxProc);
}

}  // namespace horlo
