// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The tickers' wake-up on Windows, on the window's own thread. The
// window's message loop sleeps on a waitable timer (high-resolution where
// Windows has one) beside its messages, so a wake-up costs one wake of that
// thread and nothing polls. A modal loop that is not the window's own (a
// message box, moving the window, a menu) does not wait on the timer: while
// one runs, the wake-up also comes as a WM_TIMER message to the window,
// which every such loop delivers, a little less precisely.
//
// The timer repeats each second once set, since most wake-ups are the
// clock line's, a second apart: a wake-up asked for where the repeat
// already falls (never before it, a hair after) sets nothing. Under Wine
// each setting is a request to the Wine server, and often one sleep more.

#include <windows.h>

#include <cstdint>
#include <optional>

namespace horlo {

class WakeTimer final {
public:
    // window gets WM_TIMER with timerId for wake-ups during modal loops.
    WakeTimer(HWND window, UINT_PTR timerId);
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    // One wake-up, this many milliseconds from now, in place of any asked
    // for before.
    void WakeIn(std::int64_t milliseconds);
    void Cancel();

    // What the window's own message loop waits on beside its messages; it
    // is signalled at the wake-up. Null where Windows gave no timer: then
    // every wake-up comes as WM_TIMER.
    HANDLE Handle() const { return timer_; }
    // Brackets a modal loop that is not the window's own; they may nest.
    void EnterModalLoop();
    void LeaveModalLoop();
    // The WM_TIMER of a wake-up has come: it is spent.
    void TimerMessageCame();

private:
    void SetBackup();
    bool NextRepeatFallsAt(std::int64_t nowUs, std::int64_t wantedUs) const;

    HWND window_;
    UINT_PTR timerId_;
    HANDLE timer_ = nullptr;
    int modalDepth_ = 0;
    std::optional<ULONGLONG> dueAt_;  // GetTickCount64
    std::optional<std::int64_t> firstRepeatUs_;  // the timer's first expiry, CounterMicroseconds
};

}  // namespace horlo
