// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "behaviour/ticker_set.h"

#include <algorithm>
#include <utility>

namespace horlo {

std::int64_t WaitForNextWallSecond(std::int64_t wallMs)
{
    // Floor, not truncation: a clock before 1970 still has its phase.
    std::int64_t intoSecond = wallMs % 1000;
    if (intoSecond < 0)
        intoSecond += 1000;
    return 1000 - intoSecond + kPastSecondBoundaryMs;
}

TickerSet::TickerSet(TickerHost& host, OnTick onTick, OnTimeout onTimeout)
    : host_(host), onTick_(std::move(onTick)), onTimeout_(std::move(onTimeout))
{
    for (const TickerRow& row : kTickerRows) {
        State& state = StateOf(row.ticker);
        state.on = row.on;
        state.intervalMs = row.intervalMs;
    }
}

void TickerSet::Switch(Ticker ticker, bool on)
{
    const std::int64_t now = host_.BootClockMs();
    StateOf(ticker).on = on;
    Restart(ticker, now);
    AskForWake(now);
}

void TickerSet::SetInterval(Ticker ticker, int milliseconds)
{
    const std::int64_t now = host_.BootClockMs();
    StateOf(ticker).intervalMs = std::max(milliseconds, 0);
    Restart(ticker, now);
    AskForWake(now);
}

void TickerSet::Hold(Ticker ticker, bool held)
{
    if (StateOf(ticker).held == held)
        return;
    const std::int64_t now = host_.BootClockMs();
    StateOf(ticker).held = held;
    // Held, it is simply not due; released, it starts afresh from now.
    if (!held)
        Restart(ticker, now);
    AskForWake(now);
}

void TickerSet::ArmTimeout(int milliseconds)
{
    const std::int64_t now = host_.BootClockMs();
    timeoutAt_ = now + std::max(milliseconds, 0);
    AskForWake(now);
}

void TickerSet::CancelTimeout()
{
    if (!timeoutAt_)
        return;
    timeoutAt_.reset();
    AskForWake(host_.BootClockMs());
}

void TickerSet::Restart(Ticker ticker, std::int64_t now)
{
    State& state = StateOf(ticker);
    state.started = Ticks(state);
    state.startedAt = now;
    state.delivered = 0;
    if (ticker == Ticker::Clock)
        state.dueAt = now + WaitForNextWallSecond(host_.WallClockMs());
}

// Tickers that are on in the definition start with the first thing that
// happens, rather than in the constructor, when the host may not be ready.
void TickerSet::StartWhereNeeded(std::int64_t now)
{
    for (Ticker ticker : kTickers)
        if (Ticks(StateOf(ticker)) && !StateOf(ticker).started)
            Restart(ticker, now);
}

void TickerSet::Wake()
{
    askedFor_.reset();  // the host's wake-up is spent
    for (;;) {
        const std::int64_t now = host_.BootClockMs();
        StartWhereNeeded(now);
        // Asked before the call, whose handler may run a box of its own
        // for a long time: the other tickers go on meanwhile.
        if (const std::optional<Ticker> due = TakeDue(now)) {
            AskForWake(now);
            onTick_(*due);
        } else if (TakeTimeout(now)) {
            AskForWake(now);
            if (onTimeout_)
                onTimeout_();
        } else {
            break;
        }
    }
    AskForWake(host_.BootClockMs());
}

// The first ticker with a tick due, in the order of kTickers; its tick is
// counted as delivered.
std::optional<Ticker> TickerSet::TakeDue(std::int64_t now)
{
    State& countdown = StateOf(Ticker::Countdown);
    if (Ticks(countdown) && countdown.delivered < (now - countdown.startedAt) / countdown.intervalMs) {
        ++countdown.delivered;
        return Ticker::Countdown;
    }
    State& clock = StateOf(Ticker::Clock);
    if (Ticks(clock) && now >= clock.dueAt) {
        clock.dueAt = now + WaitForNextWallSecond(host_.WallClockMs());
        return Ticker::Clock;
    }
    State& flash = StateOf(Ticker::Flash);
    if (Ticks(flash)) {
        const std::int64_t intervals = (now - flash.startedAt) / flash.intervalMs;
        if (flash.delivered < intervals) {
            flash.delivered = intervals;
            return Ticker::Flash;
        }
    }
    return std::nullopt;
}

bool TickerSet::TakeTimeout(std::int64_t now)
{
    if (!timeoutAt_ || now < *timeoutAt_)
        return false;
    timeoutAt_.reset();
    return true;
}

std::optional<std::int64_t> TickerSet::NextDue() const
{
    std::optional<std::int64_t> next;
    const auto consider = [&next](std::int64_t at) { next = next ? std::min(*next, at) : at; };
    if (timeoutAt_)
        consider(*timeoutAt_);
    for (Ticker ticker : kTickers) {
        const State& state = StateOf(ticker);
        if (!Ticks(state))
            continue;
        if (ticker == Ticker::Clock)
            consider(state.dueAt);
        else
            consider(state.startedAt + (state.delivered + 1) * state.intervalMs);
    }
    return next;
}

void TickerSet::AskForWake(std::int64_t now)
{
    StartWhereNeeded(now);
    const std::optional<std::int64_t> next = NextDue();
    if (next == askedFor_)
        return;
    askedFor_ = next;
    if (next)
        host_.WakeIn(std::max<std::int64_t>(*next - now, 0));
    else
        host_.CancelWake();
}

}  // namespace horlo
