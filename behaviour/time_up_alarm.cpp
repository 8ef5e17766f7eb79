// SPDX-License-Identifier: MIT
// The alarm at the end of a countdown: the stop line, the chime, a blinking
// window and the "Time Up!" box with the desktop's announcement of it, or
// the program's end with "Auto quit".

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
    PlaySound();
    if (view_.IsTicked(ControlId::Check2)) {
        view_.Quit();
        return;
    }
    // The box alone may be out of sight: the desktop is told as well, and
    // takes it back once the user has closed the box.
    view_.Announce(kTimeUpText, StartLine(startedAt_));
    // No title of its own: the box shows the application's.
    alarmBoxReady_ = false;  // showing it lets the one held ready go
    view_.ShowMessageBox(kTimeUpText, BoxIcon::None, kWindowCaption);
    view_.WithdrawAnnouncement();
    tickers_.Switch(Ticker::Flash, false);
    view_.FlashWindow(FlashHwnd, false);
}

}  // namespace horlo
