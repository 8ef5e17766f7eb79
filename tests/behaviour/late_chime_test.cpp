// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The one rule every sound output keeps for a chime held up: what a user
// hears of a chime that the sound system takes late, or plays slowly.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "behaviour/late_chime.h"

namespace horlo::test {
namespace {

// The chime as the program carries it: 1.347 s.
constexpr std::int64_t kChimeMs = 1347;

struct StartCase {
    const char* name;
    std::int64_t takenAfterMs;  // after the alarm asked
    bool plays;
};
void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class LateChimeStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(LateChimeStart, PlaysOnlyWithinASecondOfItsAlarm)
{
    const StartCase& row = GetParam();
    constexpr std::int64_t askedAt = 1'700'000'000'000;
    EXPECT_EQ(ChimeMayStart(askedAt, askedAt + row.takenAfterMs), row.plays);
}

INSTANTIATE_TEST_SUITE_P(LateChime, LateChimeStart,
                         ::testing::Values(StartCase{"AtOnce", 0, true}, StartCase{"HalfASecondLate", 500, true},
                                           StartCase{"ASecondLate", 1000, true},
                                           StartCase{"JustOverASecondLate", 1001, false},
                                           StartCase{"FourSecondsLate", 4000, false}));

TEST(LateChime, IsSaidInWholeSeconds)
{
    EXPECT_EQ(LateChimeReason(), "the chime could not start within 1 s of its alarm");
}

// Without a report of the playback, a chime that started at the last moment
// is heard out, and half a second more allowed for the output.
TEST(LateChime, UnreportedIsCutOffAfterTheEndOfAChimeStartedAtTheLimit)
{
    EXPECT_EQ(ChimeCutOffMs(kChimeMs), 2847);
}

struct ReportCase {
    const char* name;
    std::int64_t reportedAtMs;  // after the alarm asked
    std::int64_t heardMs;       // of the chime, by the report
    std::int64_t cutOffMs;      // after the alarm asked
};
void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.name; }

class LateChimeReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(LateChimeReport, MovesTheCutOffToTheChimesEndAndHalfASecond)
{
    const ReportCase& row = GetParam();
    EXPECT_EQ(ChimeCutOffAfterReport(kChimeMs, row.reportedAtMs, row.heardMs), row.cutOffMs);
}

INSTANTIATE_TEST_SUITE_P(
    LateChime, LateChimeReport,
    ::testing::Values(
        // An output with little latency: its end soon after 1.35 s.
        ReportCase{"PlayingAtOnce", 100, 0, 1947},
        // Two seconds of latency ahead (a Bluetooth headset): heard whole,
        // later than the unreported cut-off.
        ReportCase{"BehindTwoSecondsOfLatency", 300, -2000, 4147},
        ReportCase{"HalfHeardBehindLatency", 2500, 700, 3647},
        ReportCase{"HeardToItsEnd", 3000, kChimeMs, 3500}));

}  // namespace
}  // namespace horlo::test
