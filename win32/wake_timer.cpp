#include "win32/tickers.h"

#include <algorithm>

#include "behaviour/wall_second_schedule.h"
#include "win32/boot_clock.h"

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

Tickers::Tickers(HWND window, UINT wakeMessage)
    : window_(window), wakeMessage_(wakeMessage), timer_(CreatePreciseTimer())
{
    // As the window is defined: the countdown and clock tickers on at
    // 1000 ms, the flash ticker on at 0 ms, that is without ticks.
    countdown_.schedule = CatchUpSchedule(kCountdownIntervalMs);
    countdown_.on = true;
    StartOrStop(countdown_);
    clockOn_ = true;
    ScheduleClock();
    flash_.on = true;
    if (timer_)
        waker_ = std::thread(&Tickers::WakeLoop, this);
    Rearm();
}

Tickers::~Tickers()
{
    if (!waker_.joinable())
        return;
    ending_ = true;
    LARGE_INTEGER now{};
    SetWaitableTimer(timer_, &now, 0, nullptr, nullptr, FALSE);
    waker_.join();
    CloseHandle(timer_);
}

void Tickers::WakeLoop()
{
    while (WaitForSingleObject(timer_, INFINITE) == WAIT_OBJECT_0 && !ending_)
        PostMessageW(window_, wakeMessage_, 0, 0);
}

Tickers::CatchUpTicker& Tickers::CatchUpFor(Ticker ticker)
{
    return ticker == Ticker::Flash ? flash_ : countdown_;
}

void Tickers::StartOrStop(CatchUpTicker& ticker)
{
    // An interval of 0 gives no ticks, whether the ticker is on or not.
    if (ticker.on && ticker.schedule.IntervalMs() > 0)
        ticker.schedule.Start(BootClockMilliseconds());
    else
        ticker.schedule.Stop();
}

void Tickers::ScheduleClock()
{
    clockDueAt_ = BootClockMilliseconds() + WaitForNextWallSecond(WallClockMilliseconds());
}

void Tickers::Switch(Ticker ticker, bool on)
{
    if (ticker == Ticker::Clock) {
        clockOn_ = on;
        if (on)
            ScheduleClock();
    } else {
        CatchUpTicker& catchUp = CatchUpFor(ticker);
        catchUp.on = on;
        StartOrStop(catchUp);
    }
    Rearm();
}

void Tickers::SetInterval(Ticker ticker, int milliseconds)
{
    // The clock line keeps to the wall clock's seconds whatever it is set to.
    if (ticker == Ticker::Clock)
        return;
    CatchUpTicker& catchUp = CatchUpFor(ticker);
    catchUp.schedule = CatchUpSchedule(std::max(milliseconds, 0));
    StartOrStop(catchUp);
    Rearm();
}

void Tickers::DeliverDue(const std::function<void(Ticker)>& onTick)
{
    countdown_.schedule.DeliverDue(BootClockMilliseconds(), [&] { onTick(Ticker::Countdown); });
    if (clockOn_ && BootClockMilliseconds() >= clockDueAt_) {
        // The next second is set before the tick, which may not come back
        // until a message box closes.
        ScheduleClock();
        onTick(Ticker::Clock);
    }
    // A flash only turns the caption over: after a stall one flash stands
    // for all that were missed, as a plain timer gives on Linux, rather
    // than a burst of them. The phase is kept.
    bool flashDue = false;
    flash_.schedule.DeliverDue(BootClockMilliseconds(), [&] { flashDue = true; });
    if (flashDue)
        onTick(Ticker::Flash);
    Rearm();
}

void Tickers::Rearm()
{
    if (!timer_)
        return;
    const std::int64_t now = BootClockMilliseconds();
    std::int64_t wait = -1;
    auto consider = [&](std::int64_t ms) { wait = wait < 0 ? ms : std::min(wait, ms); };
    if (countdown_.schedule.IsActive())
        consider(countdown_.schedule.WaitMs(now));
    if (flash_.schedule.IsActive())
        consider(flash_.schedule.WaitMs(now));
    if (clockOn_)
        consider(std::max<std::int64_t>(clockDueAt_ - now, 0));
    if (wait < 0) {
        CancelWaitableTimer(timer_);
        return;
    }
    LARGE_INTEGER due{};
    due.QuadPart = -wait * 10'000;  // relative, in 100 ns units
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
}

}  // namespace horlo
