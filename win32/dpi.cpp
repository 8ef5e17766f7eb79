// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/dpi.h"

namespace horlo {
namespace {

// Looks up user32 functions by name, so the program still loads where they do not exist; a null
// pointer then sends both callers to the older calls. Function must match the export's real
// signature, as the casts check nothing.
template <typename Function>
Function FindInUser32(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC found = user32 ? GetProcAddress(user32, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

}  // namespace

UINT DpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = FindInUser32<GetDpiForWindowFunction>("GetDpiForWindow");
    // Zero, the answer for an invalid window, falls through to the screen's value as well.
    if (getDpiForWindow)
        if (UINT dpi = getDpiForWindow(window))
            return dpi;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

SIZE FrameSizeFor(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = FindInUser32<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, client.cx, client.cy};
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    // Left and top go negative around a client at the origin: 300 by 200 adjusted to -8, -31, 308,
    // 208 gives 316 by 239.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace horlo
