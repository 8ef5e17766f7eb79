// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/wake_timer.h"

#include <algorithm>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace horlo {
namespace {

constexpr LONG kRepeatMs = 1000;
// How far after the wanted time a repeat still counts as it: a late clock
// line by so much is not seen, and the ticks of a countdown only land this
// close to the clock line's by chance.
constexpr std::int64_t kRepeatLateUs = 2000;

// The performance counter, in microseconds: the time the timer keeps, and
// finer than GetTickCount64's 10 to 16 ms steps on older systems.
std::int64_t CounterMicroseconds()
{
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return static_cast<std::int64_t>(now.QuadPart / frequency * 1'000'000
                                     + now.QuadPart % frequency * 1'000'000 / frequency);
}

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

WakeTimer::WakeTimer(HWND window, UINT_PTR timerId)
    : window_(window), timerId_(timerId), timer_(CreatePreciseTimer())
{
}

WakeTimer::~WakeTimer()
{
    KillTimer(window_, timerId_);
    if (timer_) {
        CancelWaitableTimer(timer_);
        CloseHandle(timer_);
    }
}

void WakeTimer::WakeIn(std::int64_t milliseconds)
{
    milliseconds = std::max<std::int64_t>(milliseconds, 0);
    dueAt_ = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    if (timer_) {
        const std::int64_t nowUs = CounterMicroseconds();
        const std::int64_t wantedUs = nowUs + milliseconds * 1000;
        if (!NextRepeatFallsAt(nowUs, wantedUs)) {
            LARGE_INTEGER due{};
            due.QuadPart = -milliseconds * 10'000;  // relative, in 100 ns units
            SetWaitableTimer(timer_, &due, kRepeatMs, nullptr, nullptr, FALSE);
            firstRepeatUs_ = wantedUs;
        }
    }
    if (modalDepth_ > 0 || !timer_)
        SetBackup();
}

// Only the timer's next expiry may stand for the wake-up: a later one
// would leave an earlier wake-up on the way that nobody asked for.
bool WakeTimer::NextRepeatFallsAt(std::int64_t nowUs, std::int64_t wantedUs) const
{
    if (!firstRepeatUs_)
        return false;
    constexpr std::int64_t periodUs = std::int64_t{kRepeatMs} * 1000;
    std::int64_t next = *firstRepeatUs_;
    if (nowUs >= next)
        next += ((nowUs - next) / periodUs + 1) * periodUs;
    return next >= wantedUs && next - wantedUs <= kRepeatLateUs;
}

void WakeTimer::Cancel()
{
    dueAt_.reset();
    firstRepeatUs_.reset();
    if (timer_)
        CancelWaitableTimer(timer_);
    KillTimer(window_, timerId_);
}

void WakeTimer::EnterModalLoop()
{
    // A wake-up asked for before the loop began must come through it too.
    if (modalDepth_++ == 0 && dueAt_)
        SetBackup();
}

void WakeTimer::LeaveModalLoop()
{
    if (--modalDepth_ == 0 && timer_)
        KillTimer(window_, timerId_);
}

void WakeTimer::TimerMessageCame()
{
    KillTimer(window_, timerId_);
    dueAt_.reset();
}

void WakeTimer::SetBackup()
{
    if (!dueAt_)
        return;
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG left = *dueAt_ > now ? *dueAt_ - now : 0;
    // SetTimer takes no less than USER_TIMER_MINIMUM and no more than
    // USER_TIMER_MAXIMUM; waking early is harmless.
    const auto elapse = static_cast<UINT>(std::clamp<ULONGLONG>(left, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM));
    SetTimer(window_, timerId_, elapse, nullptr);
}

}  // namespace horlo
