// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/message_box.h"

#include <algorithm>
#include <string>

#include "behaviour/box_width.h"
#include "win32/dpi.h"
#include "win32/utf8.h"

namespace horlo {
namespace {

// The hook that catches the box as it is first activated, on this thread.
thread_local HHOOK boxHook = nullptr;

int TitleTextWidth(HWND box, UINT dpi)
{
    const int length = GetWindowTextLengthW(box);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(box, title.data(), length + 1)));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return 0;
    // The caption font of the system's resolution, grown to the box's.
    const int systemDpi = static_cast<int>(DpiOf(nullptr));
    if (systemDpi > 0 && metrics.lfCaptionFont.lfHeight)
        metrics.lfCaptionFont.lfHeight = MulDiv(metrics.lfCaptionFont.lfHeight, static_cast<int>(dpi), systemDpi);
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    DeleteObject(font);
    return extent.cx;
}

// The box's text: its static control that shows no icon.
HWND TextOf(HWND box)
{
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(box, child, L"Static", nullptr))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            return child;
    return nullptr;
}

// How wide a static control's text is with its lines as written.
int UnwrappedWidth(HWND text)
{
    const int length = GetWindowTextLengthW(text);
    std::wstring lines(static_cast<std::size_t>(length) + 1, L'\0');
    lines.resize(static_cast<std::size_t>(GetWindowTextW(text, lines.data(), length + 1)));
    HDC dc = GetDC(text);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    RECT fit{0, 0, 0, 0};
    DrawTextW(dc, lines.c_str(), -1, &fit, DT_CALCRECT | DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(text, dc);
    return fit.right;
}

RECT PlaceIn(HWND box, HWND child)
{
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Windows widens a box for its caption, Wine does not, and a window
// manager then has no room to show the title; and Wine wraps lines that
// the screen has room for (behaviour/box_width.h). The box grows on both
// sides, its text to its lines' width, its button kept in the middle.
void FitToLinesAndTitle(HWND box)
{
    const UINT dpi = DpiOf(box);
    RECT frame{};
    RECT client{};
    GetWindowRect(box, &frame);
    GetClientRect(box, &client);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    HWND text = TextOf(box);
    const RECT textPlace = text ? PlaceIn(box, text) : RECT{};
    const int textGrows = text ? std::max(UnwrappedWidth(text) - static_cast<int>(textPlace.right - textPlace.left), 0) : 0;
    const int frameWidth = (frame.right - frame.left) - client.right;
    const BoxWidth fit = FitBox(client.right + textGrows, TitleTextWidth(box, dpi), frameWidth,
                                monitor.rcWork.right - monitor.rcWork.left, static_cast<int>(dpi));
    const int grow = fit.width - client.right;
    if (grow <= 0)
        return;
    SetWindowPos(box, nullptr, frame.left - grow / 2, frame.top, frame.right - frame.left + grow,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (text && !fit.wrapLines)
        SetWindowPos(text, nullptr, 0, 0, textPlace.right - textPlace.left + textGrows,
                     textPlace.bottom - textPlace.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (HWND ok = GetDlgItem(box, IDOK)) {
        const RECT place = PlaceIn(box, ok);
        SetWindowPos(ok, nullptr, place.left + grow / 2, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT CALLBACK CatchBox(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && boxHook) {
        const auto box = reinterpret_cast<HWND>(wParam);
        wchar_t kind[8]{};
        GetClassNameW(box, kind, 8);
        if (std::wstring_view(kind) == L"#32770") {
            UnhookWindowsHookEx(boxHook);
            boxHook = nullptr;
            FitToLinesAndTitle(box);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void ShowMessageBox(HWND owner, std::string_view text, BoxIcon icon, std::string_view title)
{
    UINT flags = MB_OK | MB_APPLMODAL;
    if (icon == BoxIcon::Exclamation)
        flags |= MB_ICONEXCLAMATION;
    else if (icon == BoxIcon::Information)
        flags |= MB_ICONINFORMATION;
    // A box opened over another (Time Up! over Error!) has its own hook.
    if (!boxHook)
        boxHook = SetWindowsHookExW(WH_CBT, &CatchBox, nullptr, GetCurrentThreadId());
    // The box runs its own message loop, which still delivers the tickers'
    // wake messages to the window.
    MessageBoxW(owner, FromUtf8(text).c_str(), FromUtf8(title).c_str(), flags);
    if (boxHook) {
        UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
}

}  // namespace horlo
