// SPDX-License-Identifier: MIT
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

// Sets the time zone, or with nullptr the system's again; Windows' C
// library spells it differently.
void SetZone(const char* zone)
{
#ifdef _WIN32
    _putenv_s("TZ", zone ? zone : "");
#else
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
#endif
    tzset();
}

TEST(LocalClock, ReadsTheWallClockInTheLocalZone)
{
    SetZone("UTC");
    const auto when = std::chrono::sys_days{std::chrono::year{2026} / 12 / 12}
                    + std::chrono::hours{7} + std::chrono::minutes{5} + std::chrono::milliseconds{9999};
    const TimeOfDay t = horlo::LocalTimeOfDay(when);
    EXPECT_EQ(horlo::TimeOfDayText(t), "07:05:09");
    SetZone("EET-2");  // two hours east of Greenwich, no tz database needed
    EXPECT_EQ(horlo::TimeOfDayText(horlo::LocalTimeOfDay(when)), "09:05:09");
    SetZone(nullptr);
}

}  // namespace
