// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "countdown/engine.h"

namespace {

using horlo::CountdownState;
using horlo::StartResult;
using horlo::StepResult;

// Comparison and printing are defined beside the type so that EXPECT_EQ can compare whole vectors
// of it and print a mismatch as h:m:s.
struct Split { int h, m, s; };
bool operator==(const Split& a, const Split& b) { return std::tie(a.h, a.m, a.s) == std::tie(b.h, b.m, b.s); }
std::ostream& operator<<(std::ostream& os, const Split& t) { return os << t.h << ":" << t.m << ":" << t.s; }

// Starts from text and steps until Finished, keeping what every step showed.
std::vector<Split> RunToFinish(const char* text, int limit = 200000)
{
    CountdownState state;
    // EXPECT rather than ASSERT, because the fatal checks return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(horlo::StartCountdown(state, text), StartResult::Accepted);
    std::vector<Split> shown;
    // The finishing step adds no entry, so the result is one shorter than the number of steps
    // taken. The limit only stops a runaway loop: an accepted length is under 50 hours, or 180,000
    // steps.
    while (horlo::StepCountdown(state) == StepResult::Remaining && limit-- > 0)
        shown.push_back({state.HTime, state.MTime, state.STime});
    return shown;
}

int Seconds(const Split& t) { return t.h * 3600 + t.m * 60 + t.s; }

TEST(StartCountdown, RangeIsStrictlyBetweenZeroAndFifty)
{
    // &H10 is hexadecimal for 16, inside the range; &H32 in the list below is exactly 50 and so
    // outside it.
    for (const char* text : {"0.001", "49.999", "1", " 1.5 h", "1,5", "4.9999999999999e1", "&H10"}) {
        CountdownState state;
        // A count left over from an earlier run must be reset by an accepted start.
        state.n = 17;
        EXPECT_EQ(horlo::StartCountdown(state, text), StartResult::Accepted) << text;
        EXPECT_EQ(state.n, 0) << text;
        EXPECT_EQ(state.TimeText, horlo::ParseHours(text)) << text;
    }
    // 1e309 is too large for a double and 1e-400 too small, so the range must hold for overflowing
    // and vanishing input as well.
    for (const char* text : {"50", "0", "-1", "", "abc", "1e309", "-1e309", "1e-400", "&H32", "50.0000000001"}) {
        CountdownState state;
        EXPECT_EQ(horlo::StartCountdown(state, text), StartResult::Rejected) << text;
    }
}

TEST(StartCountdown, RejectedTextLeavesEveryMemberAlone)
{
    CountdownState state;
    ASSERT_EQ(horlo::StartCountdown(state, "0.001"), StartResult::Accepted);
    ASSERT_EQ(horlo::StepCountdown(state), StepResult::Remaining);
    // The copy is taken after one step, when n is 1 and STime is 3, so a rejected start that reset
    // the members would show up.
    const CountdownState before = state;
    for (const char* typo : {"abc", "0", "50", "1e309", ""}) {
        EXPECT_EQ(horlo::StartCountdown(state, typo), StartResult::Rejected);
        EXPECT_EQ(state.n, before.n);
        EXPECT_EQ(state.TimeText, before.TimeText);
        EXPECT_EQ(state.Timeleft, before.Timeleft);
        EXPECT_EQ(state.STime, before.STime);
    }
    // The running countdown goes on exactly as without the typos.
    ASSERT_EQ(horlo::StepCountdown(state), StepResult::Remaining);
    EXPECT_EQ(state.STime, 2);
    ASSERT_EQ(horlo::StepCountdown(state), StepResult::Remaining);
    EXPECT_EQ(state.STime, 1);
    EXPECT_EQ(horlo::StepCountdown(state), StepResult::Finished);
}

TEST(StepCountdown, StepsShowTheTimeLeftUntilTheFinish)
{
    // 0.001 h is 3.6 s. The steps leave 2.6, 1.6 and 0.6, shown rounded as 3, 2 and 1; the fourth
    // would leave -0.4 and finishes.
    EXPECT_EQ(RunToFinish("0.001"), (std::vector<Split>{{0, 0, 3}, {0, 0, 2}, {0, 0, 1}}));
    EXPECT_TRUE(RunToFinish("0.0001").empty());
    EXPECT_TRUE(RunToFinish(".000277").empty());  // L just under 1

    const auto one = RunToFinish("1");
    // Step 3600 leaves exactly zero, which counts as finished, so 0:00:00 is not among the
    // entries.
    ASSERT_EQ(one.size(), 3599u);
    EXPECT_EQ(one.front(), (Split{0, 59, 59}));
    EXPECT_EQ(one.back(), (Split{0, 0, 1}));

    EXPECT_EQ(RunToFinish("2.5").front(), (Split{2, 29, 59}));
    EXPECT_EQ(RunToFinish("49.9999").front(), (Split{49, 59, 59}));
}

TEST(StepCountdown, HalfSecondsRoundToTheEvenNeighbour)
{
    // L = 112.5: 111.5 -> 112, 110.5 -> 110, 109.5 -> 110, 108.5 -> 108 ...
    const auto shown = RunToFinish("0.03125");
    // 0.03125 is 1/32, exact in binary, so the halves are true ties. Step 111 leaves 1.5, shown as
    // 2, and step 112 leaves 0.5, shown as 0 though still Remaining; 1 is skipped.
    ASSERT_EQ(shown.size(), 112u);  // step 113 finishes
    const std::vector<int> firstFour = {Seconds(shown[0]), Seconds(shown[1]), Seconds(shown[2]), Seconds(shown[3])};
    EXPECT_EQ(firstFour, (std::vector<int>{112, 110, 110, 108}));
    EXPECT_EQ(Seconds(shown[110]), 2);
    EXPECT_EQ(Seconds(shown[111]), 0);
}

TEST(StepCountdown, LengthAHairAboveWholeSecondsShowsZeroBeforeFinishing)
{
    // 1.1 * 3600 is 3960.0000000000005 in double arithmetic.
    CountdownState state;
    ASSERT_EQ(horlo::StartCountdown(state, "1.1"), StartResult::Accepted);
    // The rest depends on this tiny excess. Without it, step 3960 would leave exactly zero and
    // finish instead of showing 0:00:00.
    ASSERT_GT(state.TimeText * 3600, 3960.0);
    for (int step = 1; step <= 3960; ++step)
        ASSERT_EQ(horlo::StepCountdown(state), StepResult::Remaining) << step;
    EXPECT_EQ(std::tie(state.HTime, state.MTime, state.STime), std::make_tuple(0, 0, 0));
    EXPECT_EQ(horlo::StepCountdown(state), StepResult::Finished);
    EXPECT_EQ(state.n, 3960);  // a finishing step counts nothing
}

TEST(StepCountdown, SplitMembersStayInRange)
{
    for (const char* text : {"0.5", "1.2345", "13.37", "49.99"}) {
        CountdownState state;
        ASSERT_EQ(horlo::StartCountdown(state, text), StartResult::Accepted);
        // The cap keeps the long rows short: 0.5 and 1.2345 finish within 5000 steps, while 13.37
        // and 49.99 are cut off after crossing an hour boundary.
        for (int i = 0; i < 5000 && horlo::StepCountdown(state) == StepResult::Remaining; ++i) {
            ASSERT_GE(state.HTime, 0);
            ASSERT_TRUE(state.MTime >= 0 && state.MTime < 60);
            ASSERT_TRUE(state.STime >= 0 && state.STime < 60);
            // The three parts must add up to the same rounded total that SecondsLeft reports, so
            // the two cannot round differently.
            ASSERT_EQ(state.HTime * 3600 + state.MTime * 60 + state.STime, horlo::SecondsLeft(state));
        }
    }
}

// The members are public; whatever is written into them, stepping stays
// defined: a length past 32 bits of seconds shows the most that fits.
struct Written {
    const char* name;
    double hours;
    StepResult first;
    Split shown;  // after a Remaining first step
};

void PrintTo(const Written& row, std::ostream* out) { *out << row.name; }

class StateWrittenFromOutside : public ::testing::TestWithParam<Written> {};

TEST_P(StateWrittenFromOutside, StepsToADefinedResult)
{
    CountdownState state;
    // Written directly, since StartCountdown would reject most of these lengths.
    state.TimeText = GetParam().hours;
    ASSERT_EQ(horlo::StepCountdown(state), GetParam().first);
    // Rows that finish at once leave shown empty, and it is not compared for them.
    if (GetParam().first == StepResult::Remaining) {
        EXPECT_EQ((Split{state.HTime, state.MTime, state.STime}), GetParam().shown);
    }
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// 2,147,483,647 seconds, the most 32 bits hold, split.
constexpr Split kMostSeconds{596523, 14, 7};

// NaN has to finish although every ordering comparison with it is false; a bare "left <= 0" test
// would let it run on. In the last row 596523.2352 h is 2,147,483,646.72 s; one step leaves
// 2,147,483,645.72, which rounds to one second below the limit.
INSTANTIATE_TEST_SUITE_P(Lengths, StateWrittenFromOutside,
                         ::testing::Values(Written{"NotANumber", std::numeric_limits<double>::quiet_NaN(),
                                                   StepResult::Finished, {}},
                                           Written{"Infinite", kInfinity, StepResult::Remaining, kMostSeconds},
                                           Written{"MinusInfinite", -kInfinity, StepResult::Finished, {}},
                                           Written{"Huge", 1e300, StepResult::Remaining, kMostSeconds},
                                           Written{"Negative", -5.0, StepResult::Finished, {}},
                                           Written{"Zero", 0.0, StepResult::Finished, {}},
                                           Written{"JustUnder32Bits", 596523.2352, StepResult::Remaining,
                                                   {596523, 14, 6}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StepCountdown, TheCountStopsAtItsLimit)
{
    CountdownState atLimit;
    // With this length the time left stays huge, so only the count can end the run. One more
    // increment would not fit in 32 bits.
    atLimit.TimeText = 1e300;
    atLimit.n = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(horlo::StepCountdown(atLimit), StepResult::Finished);
}

TEST(ToWholeSeconds, RoundsHalfToEvenAndSaturates)
{
    // 1.4999 beside 1.5 shows that only exact halves go to the even neighbour. 4.5e-13 is the size
    // of remainder that the 1.1 h countdown ends on, and NaN gives 0.
    const std::vector<std::pair<double, std::int32_t>> table = {
        {2.5, 2}, {3.5, 4}, {0.5, 0}, {-0.5, 0}, {1.4999, 1}, {1.5, 2}, {112.5, 112}, {4.5e-13, 0},
        {1e300, std::numeric_limits<std::int32_t>::max()},
        {-1e300, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {std::nan(""), 0}};
    for (const auto& [seconds, whole] : table)
        EXPECT_EQ(horlo::ToWholeSeconds(seconds), whole) << seconds;
}

}  // namespace
