#pragma once
// The window's three tickers on Windows. A thread of their own sleeps on a
// waitable timer (high-resolution where Windows has one) and posts a wake
// message to the window, so ticks arrive on the window's thread, also while
// a message box runs its own loop. On the wake message the window calls
// DeliverDue, which decides on the boot clock which ticks are due: the
// countdown ticker catches up on missed intervals, the flash ticker gives
// one flash for them, the clock ticker follows the wall clock's seconds.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "behaviour/catch_up_schedule.h"
#include "behaviour/form_definition.h"

namespace horlo {

class Tickers {
public:
    Tickers(HWND window, UINT wakeMessage);
    ~Tickers();
    Tickers(const Tickers&) = delete;
    Tickers& operator=(const Tickers&) = delete;

    void Switch(Ticker ticker, bool on);
    void SetInterval(Ticker ticker, int milliseconds);

    // Delivers every tick due now, in order; onTick may switch tickers or
    // run a nested message loop that comes back here.
    void DeliverDue(const std::function<void(Ticker)>& onTick);

private:
    struct CatchUpTicker {
        CatchUpSchedule schedule{0};
        bool on = false;
    };
    CatchUpTicker& CatchUpFor(Ticker ticker);
    void StartOrStop(CatchUpTicker& ticker);
    void ScheduleClock();
    void Rearm();
    void WakeLoop();

    HWND window_;
    UINT wakeMessage_;
    CatchUpTicker countdown_;
    CatchUpTicker flash_;
    bool clockOn_ = false;
    std::int64_t clockDueAt_ = 0;

    HANDLE timer_ = nullptr;
    std::atomic<bool> ending_{false};
    std::thread waker_;
};

}  // namespace horlo
