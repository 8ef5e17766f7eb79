// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "countdown/engine.h"
#include "countdown/local_clock.h"
#include "countdown/status_texts.h"

namespace {

using horlo::TimeOfDay;

TEST(StatusTexts, TimeLinesUseTwoDigitFields)
{
    struct Case { TimeOfDay t; const char* clock; const char* start; const char* stop; };
    const std::vector<Case> table = {
        {{7, 5, 9}, "Now:  07:05:09", "Start: 07:05:09", "Stop:  07:05:09"},
        {{0, 0, 0}, "Now:  00:00:00", "Start: 00:00:00", "Stop:  00:00:00"},
        {{23, 59, 59}, "Now:  23:59:59", "Start: 23:59:59", "Stop:  23:59:59"},
        {{8, 4, 3}, "Now:  08:04:03", "Start: 08:04:03", "Stop:  08:04:03"},
    };
    for (const auto& c : table) {
        EXPECT_EQ(horlo::ClockLine(c.t), c.clock);
        EXPECT_EQ(horlo::StartLine(c.t), c.start);
        EXPECT_EQ(horlo::StopLine(c.t), c.stop);
    }
    EXPECT_STREQ(horlo::kStartLineAtLoad, "Start: ");
}

std::string AfterSteps(const char* text, int steps)
{
    horlo::CountdownState state;
    EXPECT_EQ(horlo::StartCountdown(state, text), horlo::StartResult::Accepted);
    for (int i = 0; i < steps; ++i)
        EXPECT_EQ(horlo::StepCountdown(state), horlo::StepResult::Remaining);
    return horlo::CountdownText(state);
}

TEST(StatusTexts, CountdownTextCharacterForCharacter)
{
    EXPECT_EQ(AfterSteps("0.001", 1), "Left:   0:0:3\n          3  sec");
    EXPECT_EQ(AfterSteps("1", 1), "Left:   0:59:59\n          3599  sec");
    EXPECT_EQ(AfterSteps("2.5", 1), "Left:   2:29:59\n          8999  sec");
    EXPECT_EQ(AfterSteps("49.9999", 1), "Left:   49:59:59\n          179999  sec");
    EXPECT_EQ(AfterSteps("0.03125", 112), "Left:   0:0:0\n          0  sec");
    EXPECT_EQ(AfterSteps("0.1", 53), "Left:   0:5:7\n          307  sec");
}

#ifndef _WIN32
// Sets the time zone, or with nullptr the system's again. No tzset: the
// clock must see the change by itself, as it must see a zone's file
// changing under it.
void SetZone(const char* zone)
{
    if (zone)
        setenv("TZ", zone, 1);  // NOLINT(concurrency-mt-unsafe): the test has one thread
    else
        unsetenv("TZ");  // NOLINT(concurrency-mt-unsafe)
}
#endif

TEST(LocalClock, ReadsTheWallClockInTheLocalZone)
{
    const auto when = std::chrono::sys_days{std::chrono::year{2026} / 12 / 12}
                    + std::chrono::hours{7} + std::chrono::minutes{5} + std::chrono::milliseconds{9999};
#ifdef _WIN32
    // Windows' zone is the system's, whatever TZ says in the program's
    // environment; under Wine, the zone Wine itself runs in, which
    // tests/CMakeLists.txt sets for these tests: two hours east of
    // Greenwich.
    EXPECT_EQ(horlo::TimeOfDayText(horlo::LocalTimeOfDay(when)), "09:05:09");
#else
    SetZone("UTC");
    const TimeOfDay t = horlo::LocalTimeOfDay(when);
    EXPECT_EQ(horlo::TimeOfDayText(t), "07:05:09");
    SetZone("EET-2");  // two hours east of Greenwich, no tz database needed
    EXPECT_EQ(horlo::TimeOfDayText(horlo::LocalTimeOfDay(when)), "09:05:09");
    SetZone(nullptr);
#endif
}

}  // namespace
