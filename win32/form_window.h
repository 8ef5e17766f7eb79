#pragma once
// Horlo's window on Windows: a Win32 window made from the window definition,
// showing Form1's behaviour. It implements FormView with user32, gdi32 and
// winmm calls, and turns the window's messages into Form1's events.

#include <windows.h>

#include <array>
#include <memory>

#include "behaviour/form1.h"
#include "behaviour/form_view.h"
#include "win32/chime.h"
#include "win32/controls.h"
#include "win32/tickers.h"

namespace horlo {

class FormWindow final : public FormView {
public:
    explicit FormWindow(HINSTANCE instance);
    ~FormWindow() override;

    // Creates the window and its controls, runs the load step, shows the
    // window centred and activated, and runs the message loop until the
    // window closes. Returns the program's exit status.
    int Run();

    // FormView
    void SetText(ControlId control, std::string_view text) override;
    std::string EntryText() const override;
    void SetFocus(ControlId control) override;
    bool IsTicked(ControlId check) const override;
    void SetTicked(ControlId check, bool ticked) override;
    void SetForeColour(ControlId control, Colour colour) override;
    void SetBackColour(ControlId control, Colour colour) override;
    void ShowWindowIcon(ControlId image) override;
    void SwitchTicker(Ticker ticker, bool on) override;
    void SetTickerInterval(Ticker ticker, int milliseconds) override;
    void ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title) override;
    void SetOpacity(std::uint8_t alpha) override;
    void SetTopmost(bool topmost) override;
    NativeHandle ActiveWindow() override;
    void FlashWindow(NativeHandle window, bool invert) override;
    void PlayChime() override;
    void Quit() override;
    TimeOfDay Now() override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int commandId, WORD notification);
    void Paint();
    HBRUSH ControlBackground(HDC dc, HWND child);
    void PlaceFrame(UINT dpi, const RECT* suggested);
    bool InImageBox(POINT client) const;

    struct ControlColours {
        bool hasFore = false;
        Colour fore = 0;
        HBRUSH back = nullptr;  // nullptr: the system's default
    };
    ControlColours& ColoursOf(ControlId control);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    Form1 form_{*this};
    Controls controls_;
    std::unique_ptr<Tickers> tickers_;
    Chime chime_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool showsIcon_ = false;
    HWND lastFocus_ = nullptr;
    std::array<ControlColours, kControls.size() + 1> colours_{};  // by ControlId, Form first
};

}  // namespace horlo
