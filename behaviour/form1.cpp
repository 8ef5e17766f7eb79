// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The window's events and the rules that are neither effects nor the
// alarm: the load step, the OK flow, the countdown step, the clock line
// and the help box.

#include "behaviour/form1.h"

#include "behaviour/readable_text.h"
#include "countdown/status_texts.h"

// The build gives the address (HORLO_WEB_ADDRESS in CMakeLists.txt), the
// one setting for every place that shows it.
#ifndef HORLO_WEB_ADDRESS
#error "HORLO_WEB_ADDRESS is given by the build"
#endif

namespace horlo {

Form1::Form1(FormView& view, TickerHost& host)
    : view_(view), tickers_(host, [this](Ticker ticker) { OnTick(ticker); }, [this] { FollowUpAlarm(); })
{
}

void Form1::OnLoad()
{
    loaded_ = true;
    LoadStep();
}

void Form1::StartWithLength(std::string_view length)
{
    view_.SetText(ControlId::Text1, length);
    OnKeyDown(ControlId::Text1, kEnterKeyCode);
}

void Form1::OnActivate()
{
    // Only the first activation is the window's own: later ones come from
    // switching between applications or closing a box.
    if (activated_)
        return;
    activated_ = true;
    CaptureFlashTarget();
}

void Form1::OnClick(ClickTarget target)
{
    if (target.IsBackground()) {
        StepOpacity();
        return;
    }
    switch (*target.Control()) {
    case ControlId::Label1:
    case ControlId::Label2:
    case ControlId::Label3:
    case ControlId::Label4:
        StepOpacity();
        break;
    case ControlId::Label5:
        ShowHelpBox();
        break;
    case ControlId::Command1:
        OkFlow();
        break;
    case ControlId::Check1:
        ApplyStacking();
        break;
    default:  // Check2 is read at the alarm; Image1, Line1 and Text1 have no click
        break;
    }
}

void Form1::OnDoubleClick(ClickTarget target)
{
    // Elsewhere the pair's first click has done all there is to do.
    if (target == ClickTarget(ControlId::Text1))
        view_.SetText(ControlId::Text1, "");
}

void Form1::OnPointerPress(ClickTarget where) { pressed_ = where; }

void Form1::OnPointerRelease(ClickTarget pressed, bool overIt)
{
    const bool click = overIt && pressed_ == pressed;
    pressed_.reset();
    if (click)
        OnClick(pressed);
}

void Form1::OnPointerDoublePress(ClickTarget where)
{
    pressed_.reset();
    OnDoubleClick(where);
}

void Form1::OnWake() { tickers_.Wake(); }

// Unseen, only the clock line rests: the countdown must reach its alarm and
// the flashes show on the task bar. It is brought up to date on showing.
void Form1::OnVisibilityChange(bool canBeSeen)
{
    if (canBeSeen == canBeSeen_)
        return;
    canBeSeen_ = canBeSeen;
    tickers_.Hold(Ticker::Clock, !canBeSeen);
    if (canBeSeen)
        ShowClockLine();
}

void Form1::OnKeyDown(ControlId control, int keyCode)
{
    // Shift, Ctrl and Alt are not looked at.
    if (control == ControlId::Text1 && keyCode == kEnterKeyCode)
        OkFlow();
}

void Form1::OnHelpKey() { ShowHelpBox(); }

void Form1::OnTick(Ticker ticker)
{
    switch (ticker) {
    case Ticker::Countdown:
        CountdownStep();
        break;
    case Ticker::Clock:
        ShowClockLine();
        break;
    case Ticker::Flash:
        Flash();
        break;
    }
}

void Form1::LoadStep()
{
    AlphaDu = 150;
    ApplyOpacity();
    view_.ShowWindowIcon(ControlId::Image1);
    tickers_.Switch(Ticker::Countdown, false);
    tickers_.Switch(Ticker::Flash, false);
    tickers_.SetInterval(Ticker::Flash, 500);
    ShowClockLine();
    view_.SetText(ControlId::Label2, kStartLineAtLoad);
    view_.SetForeColour(ControlId::Label5, Rgb(0, 0, 255));
    view_.SetWindowBackColour(kWindowBackLoaded);
    view_.SetBackColour(ControlId::Check1, kCheckBackLoaded);
    view_.SetBackColour(ControlId::Check2, kCheckBackLoaded);
    view_.SetForeColour(ControlId::Line1, Rgb(150, 150, 150));
    ShowTextsReadably();
    // Setting the value raises the check box's click event, as a user's
    // click would: the window is on top from the moment it is shown. Where
    // the window system cannot keep it there, the box does not claim it.
    const std::string notOnTop = view_.WhyNotOnTop();
    view_.SetTicked(ControlId::Check1, notOnTop.empty());
    if (!notOnTop.empty())
        view_.DisableControl(ControlId::Check1, notOnTop);
    OnClick(ControlId::Check1);
}

void Form1::OnSystemColoursChange()
{
    if (loaded_)
        ShowTextsReadably();
}

void Form1::ShowTextsReadably()
{
    for (const ControlRow& row : kControls)
        if (const std::optional<Colour> forced = ForcedBackgroundOf(row.id)) {
            const Colour background = view_.BackgroundShownIn(row.id).value_or(*forced);
            view_.SetForeColour(row.id,
                                ReadableTextColour(view_.SystemColourNow(SystemTextOf(row.kind)), background));
        }
}

void Form1::OkFlow()
{
    if (StartCountdown(Countdown, view_.EntryText()) == StartResult::Accepted) {
        tickers_.Switch(Ticker::Countdown, true);
        startedAt_ = view_.Now();
        view_.SetText(ControlId::Label2, StartLine(startedAt_));
        view_.PrepareChime();
        ReadyTheAlarmBox();
        return;
    }
    view_.ShowMessageBox("The time you set was uncorrect!", BoxIcon::Exclamation, "Error!");
    view_.SetFocus(ControlId::Text1);
}

void Form1::CountdownStep()
{
    if (StepCountdown(Countdown) == StepResult::Remaining) {
        view_.SetText(ControlId::Label3, CountdownText(Countdown));
        ReadyTheAlarmBox();
    } else {
        TimeUp();
    }
}

// "Time Up!" is made ready one step ahead, so the deadline only shows it;
// no box is held earlier than that.
void Form1::ReadyTheAlarmBox()
{
    const bool wanted = NextStepFinishes(Countdown);
    if (wanted == alarmBoxReady_)
        return;
    alarmBoxReady_ = wanted;
    if (wanted)
        view_.PrepareMessageBox(kTimeUpText, BoxIcon::None, kWindowCaption);
    else
        view_.DropPreparedMessageBox();
}

void Form1::ShowClockLine() { view_.SetText(ControlId::Label1, ClockLine(view_.Now())); }

const char* HelpText()
{
    return "This is a small program that can help you to countdown.\n"
           "Set up the countdown hour,press enter,that's all!\n\n"
           "Visit " HORLO_WEB_ADDRESS " for more infomation!\n"
           "Thank you for using!";
}

void Form1::ShowHelpBox() { view_.ShowMessageBox(HelpText(), BoxIcon::Information, "Help info"); }

}  // namespace horlo
