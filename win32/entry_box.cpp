// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/entry_box.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "behaviour/form_definition.h"
#include "behaviour/single_line_paste.h"
#include "win32/control_notifications.h"
#include "win32/subclass.h"

namespace horlo {
namespace {

bool IsEnterChar(WPARAM character) { return character == L'\r' || character == L'\n'; }

// The clipboard's text up to its first line break; none when it holds no
// text or another program holds it open.
std::optional<std::wstring> ClipboardFirstLine(HWND owner)
{
    if (!OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::wstring> line;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Bounded by the block, for a text without its terminating nul,
            // and by the box's limit: the box would cut the rest anyway.
            const std::size_t most = std::min(GlobalSize(data) / sizeof(wchar_t), std::size_t{kEntryMaxLength});
            line = std::wstring(FirstLineOfPaste(std::wstring_view(text, wcsnlen(text, most))));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return line;
}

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
    case WM_PASTE:
        // Keys, the context menu and programs all paste through here. The
        // box's limit cuts what is still too long, as for typing.
        if (!(GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY))
            if (const std::optional<std::wstring> line = ClipboardFirstLine(edit))
                SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line->c_str()));
        return 0;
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
    SendMessageW(edit, EM_SETLIMITTEXT, kEntryMaxLength, 0);
    Subclass(edit, EntryBoxProc);
}

}  // namespace horlo
