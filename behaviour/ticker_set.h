// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The window's three tickers and when each ticks, on any toolkit. A front
// end supplies one wake-up (TickerHost) and hands each back to Wake(), which
// delivers the ticks that are due, in order, on the window's thread.
//
//  - CountdownTicker catches up: one tick for every whole interval since it
//    was switched on, on the boot clock, so a stall or a sleep never makes
//    the alarm late, and no tick comes early.
//  - ClockTicker ticks just past each second of the wall clock, so the clock
//    line changes with the second; a change of the wall clock moves its
//    phase from the next tick on.
//  - FlashTicker keeps its phase; flashes missed in a stall come as one.
//
// A held ticker stays on but is never due and asks for no wake-up (the clock
// line of a window nobody can see). Released, its interval starts afresh;
// bringing its work up to date is the caller's.
//
// Beside the tickers, one timeout: a single call a set time from now, for
// work that waits on the window system but no longer than that.
//
// For all three: an interval of 0 gives no ticks. Switching on a ticker that
// is on, or setting its interval, starts the interval afresh. A tick's
// handler may switch tickers, change intervals or run a modal box, whose own
// event loop keeps the wake-ups coming.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "behaviour/form_definition.h"
#include "countdown/boot_clock.h"
#include "countdown/local_clock.h"

namespace horlo {

// What a front end supplies to the ticker set.
class TickerHost {
public:
    virtual ~TickerHost() = default;

    // Calls TickerSet::Wake once, about this many milliseconds from now
    // (0: as soon as the event loop runs), in place of any wake-up asked for
    // before. The wake-up comes on the window's thread, also while a modal
    // box runs its own event loop; coming a little late is allowed, coming
    // early is harmless.
    virtual void WakeIn(std::int64_t milliseconds) = 0;
    // No wake-up until the next WakeIn.
    virtual void CancelWake() = 0;

    // Milliseconds on a clock that runs on while the program is stopped and
    // while the machine sleeps, from any origin; never goes back. By
    // default the system's (countdown/boot_clock.h); a test gives its own.
    virtual std::int64_t BootClockMs() { return BootClockMilliseconds(); }
    // Milliseconds since 1970 on the wall clock, which may be set either
    // way. By default the system's (countdown/local_clock.h).
    virtual std::int64_t WallClockMs() { return WallClockMilliseconds(); }
};

// How far past a wall-clock second the clock line ticks: a timer may fire a
// hair early, and the time read then must already show the new second.
inline constexpr std::int64_t kPastSecondBoundaryMs = 3;

// Milliseconds from a wall-clock time to just past its next second.
std::int64_t WaitForNextWallSecond(std::int64_t wallMs);

class TickerSet final {
public:
    using OnTick = std::function<void(Ticker)>;
    using OnTimeout = std::function<void()>;

    // The tickers as the window's definition sets them. Nothing is asked of
    // the host here: the first switch, change or wake-up starts them.
    TickerSet(TickerHost& host, OnTick onTick, OnTimeout onTimeout = {});
    TickerSet(const TickerSet&) = delete;
    TickerSet& operator=(const TickerSet&) = delete;

    void Switch(Ticker ticker, bool on);
    void SetInterval(Ticker ticker, int milliseconds);
    // Holds a ticker or releases it (see above); holding one that is held,
    // or releasing one that is not, changes nothing.
    void Hold(Ticker ticker, bool held);
    bool IsOn(Ticker ticker) const { return StateOf(ticker).on; }
    bool IsHeld(Ticker ticker) const { return StateOf(ticker).held; }
    int IntervalMs(Ticker ticker) const { return StateOf(ticker).intervalMs; }

    // The timeout comes once, this many milliseconds from now on the boot
    // clock, after the ticks due by then, unless cancelled first; arming it
    // again moves it. Like the ticks, it comes while a modal box is open.
    void ArmTimeout(int milliseconds);
    void CancelTimeout();
    bool IsTimeoutArmed() const { return timeoutAt_.has_value(); }

    // The host's wake-up: delivers every tick due by now, then asks for the
    // next wake-up.
    void Wake();

private:
    struct State {
        bool on = false;
        bool held = false;
        int intervalMs = 0;
        bool started = false;         // whether startedAt holds this run's start
        std::int64_t startedAt = 0;   // boot clock
        std::int64_t delivered = 0;   // intervals accounted for since the start
        std::int64_t dueAt = 0;       // ClockTicker's next tick, boot clock
    };

    State& StateOf(Ticker ticker) { return states_[static_cast<std::size_t>(ticker)]; }
    const State& StateOf(Ticker ticker) const { return states_[static_cast<std::size_t>(ticker)]; }
    bool Ticks(const State& state) const { return state.on && !state.held && state.intervalMs > 0; }
    void Restart(Ticker ticker, std::int64_t now);
    void StartWhereNeeded(std::int64_t now);
    std::optional<Ticker> TakeDue(std::int64_t now);
    bool TakeTimeout(std::int64_t now);
    std::optional<std::int64_t> NextDue() const;
    void AskForWake(std::int64_t now);

    TickerHost& host_;
    OnTick onTick_;
    OnTimeout onTimeout_;
    std::array<State, 3> states_{};
    std::optional<std::int64_t> timeoutAt_;  // boot clock
    std::optional<std::int64_t> askedFor_;  // the wake-up the host holds, boot clock
};

}  // namespace horlo
