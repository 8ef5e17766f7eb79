// When the tickers tick: the countdown's catch-up ticker and the clock
// line's wall-second ticker, on clocks the test sets.

#include <gtest/gtest.h>

#include "behaviour/catch_up_schedule.h"
#include "behaviour/wall_second_schedule.h"

namespace horlo {
namespace {

// Checks when ticks fall due by passing made-up times to the schedules, so no test waits for a
// real clock. A CatchUpSchedule is started at a given time; DeliverDue then calls the handler once
// for each whole interval passed and returns whether the caller should go on waiting, for as long
// as WaitMs says. A handler may restart or stop its own schedule during delivery. The wall-second
// wait is worked out from the wall-clock time alone.
struct Elapsed {
    const char* name;
    std::int64_t ms;
    int ticks;
    std::int64_t wait;
};

class CatchUp : public ::testing::TestWithParam<Elapsed> {};

TEST_P(CatchUp, DeliversOneTickPerWholeIntervalNeverEarly)
{
    // Starting at 5000 rather than 0 shows that time is counted from the start.
    CatchUpSchedule schedule(1000);
    schedule.Start(5000);
    int ticks = 0;
    EXPECT_TRUE(schedule.DeliverDue(5000 + GetParam().ms, [&] { ++ticks; }));
    EXPECT_EQ(ticks, GetParam().ticks);
    EXPECT_EQ(schedule.WaitMs(5000 + GetParam().ms), GetParam().wait);
}

// After 5500 ms five ticks are due and the sixth is 500 ms away, so the phase is kept. A clock 300
// ms behind the start gives a full wait of 1000, not 1300.
INSTANTIATE_TEST_SUITE_P(Times, CatchUp,
                         ::testing::Values(Elapsed{"Started", 0, 0, 1000}, Elapsed{"AHairEarly", 999, 0, 1},
                                           Elapsed{"OnTheSecond", 1000, 1, 1000},
                                           Elapsed{"JustAfter", 1001, 1, 999},
                                           Elapsed{"StalledFiveAndAHalf", 5500, 5, 500},
                                           Elapsed{"ClockWentBack", -300, 0, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatchUpTicks, ComeInOrderAndNeverTwice)
{
    CatchUpSchedule schedule(1000);
    schedule.Start(0);
    int ticks = 0;
    schedule.DeliverDue(3000, [&] { ++ticks; });
    // The fourth tick is due at 4000, so nothing is added here.
    schedule.DeliverDue(3999, [&] { ++ticks; });
    EXPECT_EQ(ticks, 3);
    schedule.Stop();
    EXPECT_FALSE(schedule.DeliverDue(60000, [&] { ++ticks; }));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(schedule.IsActive());
}

// Five ticks are due at 5000, but the second restarts the schedule, so the other three are dropped
// and the next is due at 6000.
TEST(CatchUpTicks, AHandlerThatRestartsEndsTheDelivery)
{
    CatchUpSchedule schedule(1000);
    schedule.Start(0);
    int ticks = 0;
    const bool keepWaiting = schedule.DeliverDue(5000, [&] {
        if (++ticks == 2)
            schedule.Start(5000);
    });
    EXPECT_FALSE(keepWaiting);  // the restart scheduled its own wait
    EXPECT_EQ(ticks, 2);
    schedule.DeliverDue(5999, [&] { ++ticks; });
    EXPECT_EQ(ticks, 2);
    schedule.DeliverDue(6000, [&] { ++ticks; });
    EXPECT_EQ(ticks, 3);
}

// Nine ticks are due; the stop in the first drops the other eight.
TEST(CatchUpTicks, AHandlerThatStopsEndsTheDelivery)
{
    CatchUpSchedule schedule(1000);
    schedule.Start(0);
    int ticks = 0;
    EXPECT_FALSE(schedule.DeliverDue(9000, [&] {
        ++ticks;
        schedule.Stop();
    }));
    EXPECT_EQ(ticks, 1);
}

struct WallTime {
    const char* name;
    // Milliseconds since the epoch, negative before it.
    std::int64_t wallMs;
    std::int64_t wait;
};

class WallSecond : public ::testing::TestWithParam<WallTime> {};

TEST_P(WallSecond, TicksJustPastTheNextSecond)
{
    EXPECT_EQ(WaitForNextWallSecond(GetParam().wallMs), GetParam().wait);
}

// The wait is what remains of the second plus 3 ms: 250 ms in, 750 + 3 = 753. At -250 the next
// second is 0, so the wait is 250 + 3 = 253; a remainder cut toward zero would give 1253.
INSTANTIATE_TEST_SUITE_P(Times, WallSecond,
                         ::testing::Values(WallTime{"OnTheSecond", 1'700'000'000'000, 1003},
                                           WallTime{"QuarterIn", 1'700'000'000'250, 753},
                                           WallTime{"LastMillisecond", 1'700'000'000'999, 4},
                                           WallTime{"JustAfterATick", 1'700'000'001'003, 1000},
                                           WallTime{"BeforeTheEpoch", -250, 253}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace horlo
