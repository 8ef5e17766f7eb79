#pragma once
// Horlo's one window as behaviour: what each of its events does and in which
// order, on whichever toolkit shows it. It owns the countdown, the opacity
// level and the flash target for the window's whole life, and reaches the
// screen, the tickers and the sound only through its FormView.

#include <cstdint>

#include "behaviour/form_definition.h"
#include "behaviour/form_view.h"
#include "countdown/engine.h"

namespace horlo {

// The key code of Enter, main or keypad.
inline constexpr int kEnterKeyCode = 13;

class Form1 {
public:
    explicit Form1(FormView& view) : view_(view) {}
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The countdown's state and the window's opacity, 0 to 255: the
    // window's own members, readable and writable from outside.
    CountdownState Countdown;
    std::int16_t AlphaDu = 0;

    NativeHandle FlashTarget() const { return FlashHwnd; }

    // The window's events, as its toolkit raises them. A double-click comes
    // as a click followed by a double-click.
    void OnLoad();
    void OnActivate();
    void OnClick(ControlId control);
    void OnDoubleClick(ControlId control);
    void OnKeyDown(ControlId control, int keyCode);
    void OnTick(Ticker ticker);

    // Behaviour (form1.cpp).
    void LoadStep();
    void OkFlow();
    void CountdownStep();
    void ShowClockLine();
    void ShowHelpBox();

    // Translucency and stacking (window_effects.cpp).
    void ApplyOpacity();
    void StepOpacity();
    void ApplyStacking();

    // The alarm (time_up_alarm.cpp).
    void CaptureFlashTarget();
    void Flash();
    void PlaySound();
    void TimeUp();

private:
    FormView& view_;
    NativeHandle FlashHwnd = 0;
    bool activated_ = false;
};

// The help box's text, four lines with an empty one after the second.
const char* HelpText();

}  // namespace horlo
