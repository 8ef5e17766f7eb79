// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// When the window's tickers tick, on clocks the test moves: catch-up after a
// stall, a restart or a stop inside a tick, the clock line's phase after a
// wall-clock second and after the wall clock is set, merged flashes, and
// the rules every ticker shares.

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "behaviour/ticker_set.h"
#include "tests/behaviour/wake_up_guard.h"

namespace horlo {
namespace {

// A host whose wake-ups come exactly when asked, on clocks that only the
// test moves. The wall clock runs with the boot clock unless set.
class Timeline final : public TickerHost {
public:
    Timeline()
        : set(*this, [this](Ticker ticker) { Deliver(ticker); },
              [this] { ticks.push_back("Timeout " + std::to_string(boot)); })
    {
    }

    // Runs the event loop for this long: every wake-up asked for comes on
    // time. Also used from inside a tick, as a modal box runs its own loop.
    void Run(std::int64_t ms)
    {
        const std::int64_t until = boot + ms;
        test::WakeUpGuard guard;
        while (wakeAt && *wakeAt <= until) {
            Move(*wakeAt - boot);
            if (!guard.Allows(boot))
                return;
            wakeAt.reset();
            set.Wake();
        }
        if (boot < until)  // a nested loop may have run past it
            Move(until - boot);
    }
    // The process is stopped (or the machine sleeps) for this long; then
    // the wake-up that was due comes, late.
    void Stall(std::int64_t ms)
    {
        Move(ms);
        if (wakeAt && *wakeAt <= boot) {
            wakeAt.reset();
            set.Wake();
        }
    }
    void Move(std::int64_t ms)
    {
        boot += ms;
        wall += ms;
    }

    // Ticks as "CountdownTicker 1000": the ticker and the boot clock then,
    // from the start of the story; the timeout as "Timeout 1000".
    std::vector<std::string> ticks;
    std::function<void(Ticker, Timeline&)> onTick;
    std::int64_t WaitLeft() const { return wakeAt ? *wakeAt - boot : -1; }

    std::int64_t boot = 0;
    std::int64_t wall = 1'700'000'000'000;  // on a wall-clock second
    std::optional<std::int64_t> wakeAt;
    TickerSet set;

private:
    void Deliver(Ticker ticker)
    {
        ticks.push_back(std::string(RowOf(ticker).name) + " " + std::to_string(boot));
        if (onTick)
            onTick(ticker, *this);
    }
    void WakeIn(std::int64_t ms) override { wakeAt = boot + ms; }
    void CancelWake() override { wakeAt.reset(); }
    std::int64_t BootClockMs() override { return boot; }
    std::int64_t WallClockMs() override { return wall; }
};

using Ticks = std::vector<std::string>;

struct Story {
    const char* name;
    std::function<void(Timeline&)> play;
    Ticks expected;
    std::int64_t waitLeft;  // until the next wake-up at the end; -1: none
};
// A row is named by its name in test listings and failures.
void PrintTo(const Story& row, std::ostream* out) { *out << row.name; }


class TickerStory : public ::testing::TestWithParam<Story> {};

TEST_P(TickerStory, TicksWhenTheUserExpects)
{
    Timeline timeline;
    GetParam().play(timeline);
    EXPECT_EQ(timeline.ticks, GetParam().expected);
    EXPECT_EQ(timeline.WaitLeft(), GetParam().waitLeft);
}

// Only the ticker under test runs, as after the load step.
void Only(Timeline& t, Ticker ticker, int intervalMs)
{
    for (Ticker other : kTickers)
        t.set.Switch(other, false);
    t.set.SetInterval(ticker, intervalMs);
    t.set.Switch(ticker, true);
}

INSTANTIATE_TEST_SUITE_P(
    Tickers, TickerStory,
    ::testing::Values(
        Story{"CountdownTicksEachWholeSecondNeverEarly",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.Run(3999);
              },
              {"CountdownTicker 1000", "CountdownTicker 2000", "CountdownTicker 3000"}, 1},
        Story{"CountdownCatchesUpAfterAStall",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.Run(2000);
                  line.Stall(7500);
              },
              {"CountdownTicker 1000", "CountdownTicker 2000", "CountdownTicker 9500", "CountdownTicker 9500",
               "CountdownTicker 9500", "CountdownTicker 9500", "CountdownTicker 9500", "CountdownTicker 9500",
               "CountdownTicker 9500"},
              500},
        Story{"RestartInsideACatchUpEndsIt",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.onTick = [](Ticker, Timeline& inner) {
                      if (inner.ticks.size() == 2)
                          inner.set.Switch(Ticker::Countdown, true);
                  };
                  line.Stall(5000);
              },
              {"CountdownTicker 5000", "CountdownTicker 5000"}, 1000},
        Story{"StopInsideACatchUpEndsIt",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.onTick = [](Ticker, Timeline& inner) { inner.set.Switch(Ticker::Countdown, false); };
                  line.Stall(9000);
              },
              {"CountdownTicker 9000"}, -1},
        Story{"ClockTicksJustPastEachWallSecond",
              [](Timeline& line) {
                  line.wall += 250;
                  Only(line, Ticker::Clock, 1000);
                  line.Run(2000);
              },
              {"ClockTicker 753", "ClockTicker 1753"}, 1000 - 247},
        Story{"ClockFollowsTheWallClockWhenItIsSet",
              [](Timeline& line) {
                  Only(line, Ticker::Clock, 1000);
                  line.Run(1003);
                  line.wall += 400;  // set 400 ms ahead
                  line.Run(1700);
              },
              // The tick already aimed comes; the next is aimed anew.
              {"ClockTicker 1003", "ClockTicker 2003", "ClockTicker 2603"}, 900},
        Story{"ClockTicksOnceAfterAStall",
              [](Timeline& line) {
                  Only(line, Ticker::Clock, 1000);
                  line.Stall(60'000);
              },
              {"ClockTicker 60000"}, 1003},
        Story{"FlashesMissedInAStallComeAsOneInPhase",
              [](Timeline& line) {
                  Only(line, Ticker::Flash, 500);
                  line.Run(1000);
                  line.Stall(1600);
              },
              {"FlashTicker 500", "FlashTicker 1000", "FlashTicker 2600"}, 400},
        Story{"AnIntervalOfZeroGivesNoTicks",
              [](Timeline& line) {
                  Only(line, Ticker::Flash, 0);
                  line.Run(5000);
              },
              {}, -1},
        Story{"ANewIntervalStartsATickerThatIsOnAfresh",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.Run(600);
                  line.set.SetInterval(Ticker::Countdown, 1000);
                  line.Run(1100);
              },
              {"CountdownTicker 1600"}, 900},
        Story{"SwitchingOnATickerThatIsOnStartsItAfresh",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.Run(600);
                  line.set.Switch(Ticker::Countdown, true);
                  line.Run(1100);
              },
              {"CountdownTicker 1600"}, 900},
        Story{"AHeldClockAsksForNoWakeUp",
              [](Timeline& line) {
                  Only(line, Ticker::Clock, 1000);
                  line.Run(1500);
                  line.set.Hold(Ticker::Clock, true);
                  line.Run(60'000);
              },
              {"ClockTicker 1003"}, -1},
        Story{"AReleasedClockTicksJustPastTheNextWallSecond",
              [](Timeline& line) {
                  Only(line, Ticker::Clock, 1000);
                  line.set.Hold(Ticker::Clock, true);
                  line.Run(5250);
                  line.set.Hold(Ticker::Clock, false);
                  line.Run(1000);
              },
              {"ClockTicker 6003"}, 7003 - 6250},
        Story{"HoldingTheClockLeavesTheCountdownTicking",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.set.Switch(Ticker::Clock, true);
                  line.set.Hold(Ticker::Clock, true);
                  line.Run(2500);
              },
              {"CountdownTicker 1000", "CountdownTicker 2000"}, 500},
        Story{"HoldingTwiceThenReleasingOnceReleases",
              [](Timeline& line) {
                  Only(line, Ticker::Clock, 1000);
                  line.set.Hold(Ticker::Clock, true);
                  line.set.Hold(Ticker::Clock, true);
                  line.Run(500);
                  line.set.Hold(Ticker::Clock, false);
                  line.Run(600);
              },
              {"ClockTicker 1003"}, 2003 - 1100},
        // A released ticker starts its interval afresh: no tick is made up
        // for the time it was held, nor kept in the old phase.
        Story{"AReleasedCountdownStartsAfresh",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.Run(1500);
                  line.set.Hold(Ticker::Countdown, true);
                  line.Run(3000);
                  line.set.Hold(Ticker::Countdown, false);
                  line.Run(1200);
              },
              {"CountdownTicker 1000", "CountdownTicker 5500"}, 800},
        Story{"ATimeoutComesOnceAtItsTime",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 0);
                  line.set.ArmTimeout(100);
                  line.Run(5000);
              },
              {"Timeout 100"}, -1},
        Story{"ArmingATimeoutAgainMovesIt",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 0);
                  line.set.ArmTimeout(100);
                  line.Run(60);
                  line.set.ArmTimeout(100);
                  line.Run(5000);
              },
              {"Timeout 160"}, -1},
        Story{"ACancelledTimeoutNeverComes",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.set.ArmTimeout(100);
                  line.Run(50);
                  line.set.CancelTimeout();
                  line.Run(1500);
              },
              {"CountdownTicker 1000"}, 450},
        Story{"ATimeoutComesAfterTheTicksDueWithIt",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.set.ArmTimeout(1000);
                  line.Stall(2500);
              },
              {"CountdownTicker 2500", "CountdownTicker 2500", "Timeout 2500"}, 500},
        Story{"ATimeoutComesWhileABoxIsOpen",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.onTick = [](Ticker, Timeline& inner) {
                      inner.set.Switch(Ticker::Countdown, false);
                      inner.set.ArmTimeout(100);
                      inner.Run(500);  // the box's own loop
                  };
                  line.Run(2000);
              },
              {"CountdownTicker 1000", "Timeout 1100"}, -1},
        Story{"ABoxOpenInsideATickKeepsTheOthersTicking",
              [](Timeline& line) {
                  Only(line, Ticker::Countdown, 1000);
                  line.set.Switch(Ticker::Clock, true);
                  line.onTick = [](Ticker ticker, Timeline& inner) {
                      // The countdown's last tick: the alarm's box stands
                      // open for 1.2 s while the window flashes.
                      if (ticker != Ticker::Countdown)
                          return;
                      inner.set.Switch(Ticker::Countdown, false);
                      inner.set.SetInterval(Ticker::Flash, 500);
                      inner.set.Switch(Ticker::Flash, true);
                      inner.Run(1200);
                      inner.set.Switch(Ticker::Flash, false);
                  };
                  line.Run(1500);
              },
              {"CountdownTicker 1000", "ClockTicker 1003", "FlashTicker 1500", "FlashTicker 2000",
               "ClockTicker 2003"},
              803}),
    [](const ::testing::TestParamInfo<Story>& row) { return std::string(row.param.name); });

TEST(HeldTicker, StaysOnAndHeldUntilReleased)
{
    Timeline line;
    line.set.Switch(Ticker::Clock, true);
    line.set.Hold(Ticker::Clock, true);
    EXPECT_TRUE(line.set.IsOn(Ticker::Clock));
    EXPECT_TRUE(line.set.IsHeld(Ticker::Clock));
    line.set.Switch(Ticker::Clock, false);
    line.set.Switch(Ticker::Clock, true);  // switching does not release it
    EXPECT_TRUE(line.set.IsHeld(Ticker::Clock));
    line.set.Hold(Ticker::Clock, false);
    EXPECT_FALSE(line.set.IsHeld(Ticker::Clock));
}

TEST(WallSecond, IsAimedJustPastTheNextOne)
{
    struct Case {
        std::int64_t wallMs;
        std::int64_t wait;
    };
    for (const Case c : {Case{1'700'000'000'000, 1003}, Case{1'700'000'000'250, 753},
                         Case{1'700'000'000'999, 4}, Case{1'700'000'001'003, 1000}, Case{-250, 253}})
        EXPECT_EQ(WaitForNextWallSecond(c.wallMs), c.wait) << c.wallMs;
}

}  // namespace
}  // namespace horlo
