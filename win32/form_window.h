// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Horlo's window on Windows: a Win32 window made from the window definition,
// showing Form1's behaviour. It implements FormView with user32, gdi32 and
// winmm calls and TickerHost with a waitable timer, and turns the window's
// messages into Form1's events.

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "behaviour/form1.h"
#include "behaviour/form_view.h"
#include "behaviour/ticker_set.h"
#include "win32/chime.h"
#include "win32/controls.h"
#include "win32/tray_notification.h"
#include "win32/wake_timer.h"

namespace horlo {

// The window's class name, by which other programs (the tests) find it.
inline constexpr wchar_t kWindowClass[] = L"HorloForm1";

class Win32FormWindow final : private FormView, private TickerHost {
public:
    explicit Win32FormWindow(HINSTANCE instance);
    ~Win32FormWindow() override;
    Win32FormWindow(const Win32FormWindow&) = delete;
    Win32FormWindow& operator=(const Win32FormWindow&) = delete;

    // Creates the window and its controls, runs the load step, shows the
    // window centred and activated, starts a countdown of startLength (from
    // the command line) where given, and runs the message loop until the
    // window closes. Returns the program's exit status.
    int Run(const std::optional<std::string>& startLength = std::nullopt);

private:
    // FormView
    void SetText(ControlId control, std::string_view text) override;
    std::string EntryText() const override;
    void SetFocus(ControlId control) override;
    bool IsTicked(ControlId check) const override;
    void SetTicked(ControlId check, bool ticked) override;
    void SetForeColour(ControlId control, Colour colour) override;
    void SetBackColour(ControlId control, Colour colour) override;
    void SetWindowBackColour(Colour colour) override;
    Colour SystemColourNow(SystemColour colour) const override;
    void ShowWindowIcon(ControlId image) override;
    // No box held ready: MessageBoxW builds its box in the showing.
    void ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title) override;
    // A balloon of the notification area (tray_notification.h).
    void Announce(std::string_view title, std::string_view text) override;
    void WithdrawAnnouncement() override;
    void BringBoxForward() override;
    void SetOpacity(std::uint8_t alpha) override;
    void SetTopmost(bool topmost) override;
    NativeHandle ActiveWindow() override;
    void FlashWindow(NativeHandle window, bool invert) override;
    void PrepareChime() override;
    void PlayChime() override;
    void Quit() override;
    TimeOfDay Now() override;

    // TickerHost
    void WakeIn(std::int64_t milliseconds) override;
    void CancelWake() override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int commandId, WORD notification);
    void OnBackgroundPointer(UINT message, LPARAM lParam);
    void Paint();
    void DrawImageBox(const DRAWITEMSTRUCT& item);
    HBRUSH ControlBackground(HDC dc, HWND child);
    void PlaceFrame(UINT dpi, const RECT* suggested);

    struct Colours {
        bool hasFore = false;
        COLORREF fore = 0;
        HBRUSH back = nullptr;  // nullptr: the system's default
        COLORREF backColour = 0;
    };
    Colours& ColoursOf(ControlId control) { return colours_[RowIndexOf(control)]; }
    static void SetBack(Colours& colours, Colour colour);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    Form1 form_{*this, *this};
    Controls controls_;
    std::unique_ptr<WakeTimer> wake_;
    Chime chime_;
    std::unique_ptr<TrayNotification> notification_;  // made with the window
    UINT taskBarCreated_ = 0;  // the message of a task bar made anew
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HICON pictureIcon_ = nullptr;  // the image box's, at its size
    int pictureSide_ = 0;
    bool showsIcon_ = false;
    HWND lastFocus_ = nullptr;
    std::optional<std::string> startLength_;
    std::array<Colours, kControls.size()> colours_{};  // by ControlId
    Colours windowColours_{};
};

}  // namespace horlo
