// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Horlo's one window as behaviour: what each of its events does and in which
// order, on whichever toolkit shows it. It owns the countdown, the opacity
// level, the flash target and the tickers for the window's whole life, and
// reaches the screen, the clocks and the sound only through its FormView
// and TickerHost.

#include <cstdint>
#include <optional>
#include <string_view>

#include "behaviour/form_definition.h"
#include "behaviour/form_view.h"
#include "behaviour/ticker_set.h"
#include "countdown/engine.h"

namespace horlo {

// Enter's key code as Windows numbers it; Enter, main or keypad, in the
// entry box starts the countdown.
inline constexpr int kEnterKeyCode = 13;

// The alarm's box text.
inline constexpr const char* kTimeUpText = "Time Up!";

// The longest the alarm's chime and announcement wait for "Time Up!" to
// come on screen (time_up_alarm.cpp).
inline constexpr int kAlarmFollowUpMs = 100;

// What a click lands on: one of the controls, or the window's own
// background.
class ClickTarget final {
public:
    constexpr ClickTarget(ControlId control) : control_(control) {}  // NOLINT(google-explicit-constructor)
    static constexpr ClickTarget Background() { return ClickTarget(); }
    constexpr bool IsBackground() const { return !control_.has_value(); }
    // The control; none for the background.
    constexpr std::optional<ControlId> Control() const { return control_; }
    constexpr bool operator==(const ClickTarget&) const = default;

private:
    constexpr ClickTarget() = default;
    std::optional<ControlId> control_;
};

class Form1 final {
public:
    Form1(FormView& view, TickerHost& host);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The countdown's state and the window's opacity, 0 to 255: the
    // window's own members, readable and writable from outside.
    CountdownState Countdown;
    std::int16_t AlphaDu = 0;

    NativeHandle FlashTarget() const { return FlashHwnd; }
    const TickerSet& Tickers() const { return tickers_; }

    // The window's events, as its toolkit raises them.
    void OnLoad();
    // A LENGTH from the command line: it goes into the entry box and starts
    // as Enter in the box starts it, "Error!" included. Called once the
    // window is shown.
    void StartWithLength(std::string_view length);
    void OnActivate();
    // A click: a push button's or a check box's own (by mouse or key), or
    // one that the pointer events below made on a label or the background.
    void OnClick(ClickTarget target);
    void OnDoubleClick(ClickTarget target);
    // A key pressed while the control has the focus; a front end reports
    // Enter in the entry box.
    void OnKeyDown(ControlId control, int keyCode);
    // F1, wherever the focus is in the window: the help, as "Help!" shows it.
    void OnHelpKey();
    // The pointer's primary button on a label, the entry box or the
    // window's background. A press and its release over the same place
    // (for the background: inside the window's client area) make a click;
    // the second press of a double-click makes a double-click, and its
    // release no click. A release elsewhere clicks nothing.
    void OnPointerPress(ClickTarget where);
    void OnPointerRelease(ClickTarget pressed, bool overIt);
    void OnPointerDoublePress(ClickTarget where);
    // The ticker host's wake-up; it delivers the ticks that are due.
    void OnWake();
    // Whether any of the window can be seen now: false while it is
    // minimised or fully covered, where the window system tells. Reported
    // on every change; repeating a report changes nothing. The window
    // starts as one that can be seen.
    void OnVisibilityChange(bool canBeSeen);
    void OnTick(Ticker ticker);
    // The box that ShowMessageBox shows is now on the screen. Reporting it
    // again changes nothing.
    void OnBoxShown();
    // The user acted on the alarm's announcement (clicked the notification).
    void OnAnnouncementActivated();
    // The desktop's colours have changed (another theme, a high-contrast
    // scheme): the texts on the window's own backgrounds are coloured anew.
    // Nothing before the load step.
    void OnSystemColoursChange();

    // Translucency and stacking (window_effects.cpp).
    void ApplyOpacity();
    void StepOpacity();
    void ApplyStacking();

    // The alarm (time_up_alarm.cpp).
    void CaptureFlashTarget();
    void PlaySound();
    void TimeUp();

private:
    void FollowUpAlarm();
    void LoadStep();
    void OkFlow();
    void CountdownStep();
    void ReadyTheAlarmBox();
    void ShowClockLine();
    void ShowHelpBox();
    void ShowTextsReadably();
    void Flash();

    FormView& view_;
    TickerSet tickers_;
    NativeHandle FlashHwnd = 0;
    TimeOfDay startedAt_{};  // of the last accepted start, for the alarm's announcement
    bool loaded_ = false;
    bool activated_ = false;
    bool canBeSeen_ = true;
    bool alarmBoxReady_ = false;
    bool alarmBoxOpen_ = false;
    bool alarmFollowUpDue_ = false;  // the chime and announcement wait for the box
    std::optional<ClickTarget> pressed_;
};

// The help box's text, four lines with an empty one after the second.
const char* HelpText();

}  // namespace horlo
