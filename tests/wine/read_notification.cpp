// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Reads the notification area from outside, as a person sees it under
// Wine: prints a line for each icon shown, in Wine's own tray window or
// docked into the desktop's ("icon", left, top, width, height on the
// screen), and one for each balloon
// on the screen ("balloon", its place and size, and its text), tab-
// separated. Run in the same Wine prefix as the program that posts them.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "win32/utf8.h"

namespace {

void PrintPlace(const char* kind, HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    std::printf("%s\t%ld\t%ld\t%ld\t%ld", kind, place.left, place.top, place.right - place.left,
                place.bottom - place.top);
}

BOOL CALLBACK PrintIcon(HWND window, LPARAM)
{
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    if (IsWindowVisible(window) && std::wstring(kind) == L"__winex11_tray_icon") {
        PrintPlace("icon", window);
        std::printf("\n");
    }
    return TRUE;
}

BOOL CALLBACK PrintBalloon(HWND window, LPARAM lParam)
{
    // An icon docked into the desktop's own tray is a window of its own.
    PrintIcon(window, lParam);
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    if (!IsWindowVisible(window) || std::wstring(kind) != TOOLTIPS_CLASSW
        || !(GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON))
        return TRUE;
    // A tooltip answers WM_GETTEXT with the text it shows, and the message
    // crosses into the process that shows it.
    wchar_t text[512] = {};
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    PrintPlace("balloon", window);
    std::printf("\t%s\n", horlo::ToUtf8(text).c_str());
    return TRUE;
}

}  // namespace

int main()
{
    if (HWND tray = FindWindowW(L"__winex11_standalone_tray", nullptr); tray && IsWindowVisible(tray))
        EnumChildWindows(tray, &PrintIcon, 0);
    EnumWindows(&PrintBalloon, 0);
    std::fflush(stdout);
    return 0;
}
