// SPDX-License-Identifier: MIT
// Lengths typed with units or as a clock, and the texts that keep the
// number reader's reading.
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "countdown/engine.h"
#include "countdown/length_units.h"

namespace {

using horlo::CountdownState;
using horlo::StartResult;
using horlo::StepResult;

struct Typed {
    const char* name;
    const char* text;
    double seconds;  // the countdown's length the text stands for
};

void PrintTo(const Typed& row, std::ostream* out) { *out << row.name << " [" << row.text << "]"; }

class UnitForms : public ::testing::TestWithParam<Typed> {};

// Read as a length with units, the text stands for its seconds, and a
// countdown of it ends on that whole second: ticks up to it show time
// left, none shows a second more.
TEST_P(UnitForms, ReadAsTheirUnitAndEndOnTheSecond)
{
    const Typed& row = GetParam();
    const auto hours = horlo::ReadLengthWithUnits(row.text);
    ASSERT_TRUE(hours.has_value());
    EXPECT_NEAR(*hours * 3600, row.seconds, 1e-9);
    EXPECT_LE(*hours * 3600, row.seconds);

    CountdownState state;
    ASSERT_EQ(horlo::StartCountdown(state, row.text), StartResult::Accepted);
    EXPECT_EQ(state.TimeText, *hours);
    int ticks = 1;
    while (horlo::StepCountdown(state) == StepResult::Remaining && ticks < 200000)
        ++ticks;
    EXPECT_EQ(ticks, static_cast<int>(std::ceil(row.seconds)));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, UnitForms,
    ::testing::Values(
        Typed{"Minutes", "25m", 1500}, Typed{"MinutesWithABlank", "25 min", 1500},
        Typed{"MinutesInFull", "1 minute", 60}, Typed{"MinutesPlural", "10 Minutes", 600},
        Typed{"MinsAbbreviated", "5mins", 300}, Typed{"FractionOfAMinute", "1.5 min", 90},
        Typed{"Seconds", "90s", 90}, Typed{"SecondsWithABlank", "90 sec", 90},
        Typed{"SecondsInFull", "45 seconds", 45}, Typed{"OddSeconds", "57 s", 57},
        Typed{"SecondsUpperCase", "59 SECS", 59},
        Typed{"Hours", "2h", 7200}, Typed{"HoursHr", "1 hr", 3600}, Typed{"HoursInFull", "1.5 hours", 5400},
        Typed{"HoursUpperCase", "3 HOUR", 10800},
        Typed{"HoursAndMinutes", "1h30m", 5400}, Typed{"AllThreeWithBlanks", "1 h 2 m 3 s", 3723},
        Typed{"BlanksInsideTheNumber", "1 2 m", 720}, Typed{"TabsAndLineFeeds", "\t25\nmin\n", 1500},
        Typed{"PlusSign", "+5m", 300}, Typed{"PointFirst", ".5m", 30},
        Typed{"Clock", "1:30", 5400}, Typed{"ClockWithSeconds", "0:25:30", 1530},
        Typed{"ClockZeroMinutes", "2:00", 7200}, Typed{"ClockLastSecond", "49:59:59", 179999},
        Typed{"ClockWithBlanks", " 0 : 00 : 57 ", 57}));

struct Kept {
    const char* name;
    const char* text;
};

void PrintTo(const Kept& row, std::ostream* out) { *out << row.name << " [" << row.text << "]"; }

class OldReading : public ::testing::TestWithParam<Kept> {};

// Not a length with units: read by the number reader, exactly as before.
TEST_P(OldReading, IsTheNumberReadersReading)
{
    const Kept& row = GetParam();
    EXPECT_FALSE(horlo::ReadLengthWithUnits(row.text).has_value());
    const double old = horlo::ParseHours(row.text);
    const double now = horlo::ReadLength(row.text);
    EXPECT_TRUE(now == old || (std::isnan(now) && std::isnan(old))) << now << " against " << old;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OldReading,
    ::testing::Values(Kept{"TrailingLetters", "12abc"}, Kept{"DExponent", "2d1"}, Kept{"BlankInDigits", "1 2"},
                      Kept{"Comma", "1,5"}, Kept{"CommaBeforeUnit", "1,5 min"}, Kept{"Plain", "0.001"},
                      Kept{"Empty", ""}, Kept{"Letters", "abc"}, Kept{"UnitAlone", "min"},
                      Kept{"Exponent", "1e2m"}, Kept{"Hexadecimal", "&H10m"}, Kept{"TwoPoints", "1.2.3m"},
                      Kept{"UnknownUnit", "3 days"}, Kept{"UnitsOutOfOrder", "30m1h"},
                      Kept{"UnitTwice", "1m2m"}, Kept{"NumberAfterUnit", "5m3"}, Kept{"SignTwice", "--5m"},
                      Kept{"ClockOneDigitMinutes", "1:5"}, Kept{"ClockMinutesPast59", "1:75"},
                      Kept{"ClockNoHours", ":30"}, Kept{"ClockFraction", "1.5:30"},
                      Kept{"ClockThreeColons", "1:00:00:00"}, Kept{"ClockWithUnit", "1:30h"},
                      Kept{"NotAscii", "5\xC2\xA0min"}));

// The range test is the same for every form: above 0 and below 50 hours.
TEST(LengthsWithUnits, KeepTheRange)
{
    for (const char* text : {"1s", "2999m", "179999 s", "49:59:59", "49h59m59s"}) {
        CountdownState state;
        EXPECT_EQ(horlo::StartCountdown(state, text), StartResult::Accepted) << text;
    }
    for (const char* text : {"0m", "0:00", "3000m", "50:00", "50h", "180000s", "-5m", "1e999 s",
                             "99999999999999999999999999999 min"}) {
        CountdownState state;
        EXPECT_EQ(horlo::StartCountdown(state, text), StartResult::Rejected) << text;
    }
}

// Every whole second up to the longest length: hours x 3600 is the
// second or a hair below it, so no countdown gets an extra tick.
TEST(HoursForSeconds, NeverLengthensAWholeSecond)
{
    for (int s = 1; s < 180000; ++s) {
        const double hours = horlo::HoursForSeconds(s);
        const double length = hours * 3600;
        ASSERT_LE(length, s) << s;
        ASSERT_GT(length, s - 1e-9) << s;
    }
}

}  // namespace
