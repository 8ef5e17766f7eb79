// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Reads Horlo's window from outside, as the Linux scenarios read the Qt
// window over AT-SPI: for every control its name in the definition, place
// and size in the client area, tick state, whether it holds the keyboard
// focus, its text, and the name assistive technology gives it (Windows'
// accessibility, oleacc). Run in the same Wine prefix as horlo.exe; prints
// one line per control, fields separated by tabs:
//   NAME LEFT TOP WIDTH HEIGHT TICKED FOCUSED TEXT ACCESSIBLE-NAME
// TICKED is 1 or 0 for check boxes and - for the others; FOCUSED is 1 or 0;
// TEXT has its line feeds written as \n. Exits 1 when no window is found.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

#include "behaviour/form_definition.h"
#include "win32/controls.h"
#include "win32/form_window.h"
#include "win32/utf8.h"

namespace {

std::string Escaped(const std::wstring& text)
{
    std::string escaped;
    for (char c : horlo::ToUtf8(text)) {
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else
            escaped += c;
    }
    return escaped;
}

std::string TextOf(HWND control)
{
    // WM_GETTEXT crosses into the program's process, so an edit control
    // answers with what it holds now.
    const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return Escaped(text);
}

// What a screen reader on Windows hears the control called.
std::string AccessibleNameOf(HWND control)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))
        || !accessible)
        return "-";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result = "-";
    if (accessible->get_accName(self, &name) == S_OK && name) {
        result = Escaped(std::wstring(name, SysStringLen(name)));
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

}  // namespace

int main()
{
    // Places in the window's own pixels, not scaled for a program that
    // knows no resolution but 96 dots per inch.
    SetProcessDPIAware();
    CoInitialize(nullptr);
    HWND window = FindWindowW(horlo::kWindowClass, nullptr);
    if (!window) {
        std::fprintf(stderr, "no Horlo window\n");
        return 1;
    }
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    for (const horlo::ControlRow& row : horlo::kControls) {
        HWND control = GetDlgItem(window, horlo::kFirstCommandId + static_cast<int>(row.id));
        if (!control)
            continue;
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        const char* ticked = row.kind == horlo::ControlKind::CheckBox
                                 ? (SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0")
                                 : "-";
        std::printf("%s\t%ld\t%ld\t%ld\t%ld\t%s\t%d\t%s\t%s\n", row.name, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, ticked, thread.hwndFocus == control ? 1 : 0,
                    TextOf(control).c_str(), AccessibleNameOf(control).c_str());
    }
    // Out before the exit, which under Wine has been seen to die in its
    // loader with the reading still buffered.
    std::fflush(stdout);
    return 0;
}
