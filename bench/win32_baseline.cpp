// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The Windows benchmarks' baseline: a bare Win32 program of Horlo's shape,
// with no behaviour layer, no resources (one build of it carries Horlo's
// manifest and nothing else) and no tickers of its own beyond a plain
// one-second timer that updates a label. Title "Baseline". Like
// Horlo, it puts the focus (and so the caret) into its entry box when
// activated, and Enter there counts the hours typed down the naive way: a
// one-second timer decrements a counter, and a box titled "Baseline" says
// "Time Up!" at zero.
#include <windows.h>

#include <cmath>
#include <cwchar>

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT_PTR kCountdownTimer = 2;
HWND clockLabel = nullptr;
HWND entry = nullptr;
long remaining = 0;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && entry)
            SetFocus(entry);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {  // Enter, through the dialog keys
            wchar_t text[64] = L"";
            GetWindowTextW(entry, text, 64);
            remaining = std::lround(std::wcstod(text, nullptr) * 3600);
            SetTimer(window, kCountdownTimer, 1000, nullptr);
        }
        return 0;
    case WM_TIMER: {
        if (wParam == kCountdownTimer) {
            if (--remaining <= 0) {
                KillTimer(window, kCountdownTimer);
                MessageBoxW(window, L"Time Up!", L"Baseline", MB_OK);
            }
            return 0;
        }
        SYSTEMTIME now{};
        GetLocalTime(&now);
        wchar_t text[32];
        std::swprintf(text, 32, L"Now: %02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
        SetWindowTextW(clockLabel, text);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND Child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int x, int y, int w, int h)
{
    return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, nullptr,
                           nullptr, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"Baseline";
    RegisterClassW(&windowClass);
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 212, 192};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"Baseline", L"Baseline", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                                  nullptr);
    clockLabel = Child(window, L"STATIC", L"Now:", 0, 8, 8, 140, 25);
    Child(window, L"STATIC", L"Start:", 0, 8, 40, 60, 25);
    Child(window, L"STATIC", L"Left:", 0, 8, 72, 42, 41);
    Child(window, L"STATIC", L"", SS_ICON, 8, 136, 57, 25);
    entry = Child(window, L"EDIT", L"0.001", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 56, 138, 49, 23);
    Child(window, L"STATIC", L"Hour(s)", 0, 104, 136, 63, 23);
    Child(window, L"BUTTON", L"OK", BS_PUSHBUTTON | WS_TABSTOP, 176, 136, 33, 25);
    Child(window, L"STATIC", L"Help!", SS_NOTIFY, 8, 168, 34, 16);
    Child(window, L"BUTTON", L"Auto quit", BS_AUTOCHECKBOX | WS_TABSTOP, 56, 168, 81, 17);
    Child(window, L"BUTTON", L"On top", BS_AUTOCHECKBOX | WS_TABSTOP, 136, 168, 73, 17);
    Child(window, L"STATIC", L"", SS_ETCHEDHORZ, 0, 128, 216, 3);
    SetTimer(window, kClockTimer, 1000, nullptr);
    ShowWindow(window, SW_SHOW);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
