// SPDX-License-Identifier: MIT
#include "win32/wake_timer.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace horlo {
namespace {

HANDLE CreatePreciseTimer()
{
    // High resolution (Windows 10 1803 on) wakes within a millisecond
    // without raising the whole system's timer rate; elsewhere an ordinary
    // timer wakes on the next scheduler tick.
    if (HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                              TIMER_ALL_ACCESS))
        return timer;
    return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

WakeTimer::WakeTimer(HWND window, UINT message) : window_(window), message_(message), timer_(CreatePreciseTimer())
{
    if (timer_)
        waker_ = std::thread(&WakeTimer::Run, this);
}

WakeTimer::~WakeTimer()
{
    if (!waker_.joinable())
        return;
    ending_ = true;
    LARGE_INTEGER now{};
    SetWaitableTimer(timer_, &now, 0, nullptr, nullptr, FALSE);
    waker_.join();
    CloseHandle(timer_);
}

void WakeTimer::Run()
{
    while (WaitForSingleObject(timer_, INFINITE) == WAIT_OBJECT_0 && !ending_)
        PostMessageW(window_, message_, 0, 0);
}

void WakeTimer::WakeIn(std::int64_t milliseconds)
{
    if (!timer_)
        return;
    LARGE_INTEGER due{};
    due.QuadPart = -(milliseconds < 0 ? 0 : milliseconds) * 10'000;  // relative, in 100 ns units
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
}

void WakeTimer::Cancel()
{
    if (timer_)
        CancelWaitableTimer(timer_);
}

}  // namespace horlo
