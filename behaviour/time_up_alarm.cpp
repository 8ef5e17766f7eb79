// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The alarm at the end of a countdown: the stop line, the chime, a blinking
// window and the "Time Up!" box with the desktop's announcement of it, or
// the program's end with "Auto quit".

#include <utility>

#include "behaviour/form1.h"
#include "countdown/status_texts.h"

namespace horlo {

void Form1::CaptureFlashTarget() { FlashHwnd = view_.ActiveWindow(); }

void Form1::Flash() { view_.FlashWindow(FlashHwnd, true); }

void Form1::PlaySound() { view_.PlayChime(); }

void Form1::TimeUp()
{
    tickers_.Switch(Ticker::Countdown, false);
    view_.SetText(ControlId::Label3, StopLine(view_.Now()));
    tickers_.Switch(Ticker::Flash, true);
    if (view_.IsTicked(ControlId::Check2)) {
        PlaySound();
        view_.Quit();
        return;
    }
    // The box first: the chime and the notification would slow its coming
    // on screen, so they wait for it, a moment at most.
    alarmFollowUpDue_ = true;
    tickers_.ArmTimeout(kAlarmFollowUpMs);
    alarmBoxReady_ = false;  // showing it lets the one held ready go
    alarmBoxOpen_ = true;
    // No title of its own: the box shows the application's.
    view_.ShowMessageBox(kTimeUpText, BoxIcon::None, kWindowCaption);
    alarmBoxOpen_ = false;
    // Closed before anything followed it: the alarm is still heard, but
    // the user who closed the box needs no notification of it.
    if (std::exchange(alarmFollowUpDue_, false)) {
        tickers_.CancelTimeout();
        PlaySound();
    }
    view_.WithdrawAnnouncement();
    tickers_.Switch(Ticker::Flash, false);
    view_.FlashWindow(FlashHwnd, false);
}

void Form1::OnBoxShown() { FollowUpAlarm(); }

// The chime and the announcement, once each, after "Time Up!"; the
// announcement says when the countdown started, as the box alone may be
// out of sight.
void Form1::FollowUpAlarm()
{
    if (!std::exchange(alarmFollowUpDue_, false))
        return;
    tickers_.CancelTimeout();
    PlaySound();
    view_.Announce(kTimeUpText, StartLine(startedAt_));
}

void Form1::OnAnnouncementActivated()
{
    if (alarmBoxOpen_)
        view_.BringBoxForward();
}

}  // namespace horlo
