// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Lengths typed with units or as a clock, the texts shaped like them that
// are refused, and the texts that keep the number reader's reading.
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "countdown/engine.h"
#include "countdown/length_units.h"

namespace {

using horlo::CountdownState;
using horlo::LengthWithUnits;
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
    const LengthWithUnits read = horlo::ReadLengthWithUnits(row.text);
    ASSERT_EQ(read.reading, LengthWithUnits::Reading::Length);
    EXPECT_NEAR(read.hours * 3600, row.seconds, 1e-9);
    EXPECT_LE(read.hours * 3600, row.seconds);

    CountdownState state;
    ASSERT_EQ(horlo::StartCountdown(state, row.text), StartResult::Accepted);
    EXPECT_EQ(state.TimeText, read.hours);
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
        // a number after a unit is in the next smaller one
        Typed{"MinutesAfterHours", "1h30", 5400}, Typed{"MinutesAfterHoursAndABlank", "1h 30", 5400},
        Typed{"SecondsAfterMinutes", "5m30", 330}, Typed{"OneDigitAfterMinutes", "5m3", 303},
        Typed{"AfterHoursWithBlanks", "2 h 15", 8100}, Typed{"AfterAWord", "1 hour 30", 5400},
        Typed{"SecondsAfterAllBut", "1h30m15", 5415}, Typed{"FractionAfterHours", "1h 1.5", 3690},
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
    EXPECT_EQ(horlo::ReadLengthWithUnits(row.text).reading, LengthWithUnits::Reading::OtherText);
    const double old = horlo::ParseHours(row.text);
    const std::optional<double> now = horlo::ReadLength(row.text);
    ASSERT_TRUE(now.has_value());
    EXPECT_TRUE(*now == old || (std::isnan(*now) && std::isnan(old))) << *now << " against " << old;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OldReading,
    ::testing::Values(Kept{"TrailingLetters", "12abc"}, Kept{"DExponent", "2d1"}, Kept{"BlankInDigits", "1 2"},
                      Kept{"Comma", "1,5"}, Kept{"CommaBeforeUnit", "1,5 min"}, Kept{"Plain", "0.001"},
                      Kept{"Empty", ""}, Kept{"Letters", "abc"}, Kept{"UnitAlone", "min"},
                      Kept{"Exponent", "1e2m"}, Kept{"Hexadecimal", "&H10m"}, Kept{"TwoPoints", "1.2.3m"},
                      Kept{"UnknownUnit", "3 days"}, Kept{"UnitsOutOfOrder", "30m1h"},
                      Kept{"UnitTwice", "1m2m"}, Kept{"SignTwice", "--5m"}, Kept{"NotAscii", "5\xC2\xA0min"},
                      Kept{"BareNumber", "25"}, Kept{"NegativeNumber", "-5"}, Kept{"Octal", "&O17"}));

class Refused : public ::testing::TestWithParam<Kept> {};

// Shaped like a clock, or a number after seconds: read by the number
// reader it would give a length nobody meant ("1:60" an hour, "30s5" 30
// hours). Such a text is rejected with "Error!", as a length out of range
// is, and a countdown running at the time goes on untouched.
TEST_P(Refused, IsRejectedAndLeavesTheCountdownAlone)
{
    const Kept& row = GetParam();
    EXPECT_EQ(horlo::ReadLengthWithUnits(row.text).reading, LengthWithUnits::Reading::Refused);
    EXPECT_FALSE(horlo::ReadLength(row.text).has_value());

    CountdownState state;
    ASSERT_EQ(horlo::StartCountdown(state, "0.5"), StartResult::Accepted);
    ASSERT_EQ(horlo::StepCountdown(state), StepResult::Remaining);
    const CountdownState before = state;
    EXPECT_EQ(horlo::StartCountdown(state, row.text), StartResult::Rejected);
    EXPECT_EQ(state.TimeText, before.TimeText);
    EXPECT_EQ(state.n, before.n);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Refused,
    ::testing::Values(Kept{"ClockMinutesAt60", "1:60"}, Kept{"ClockMinutesPast59", "1:75"},
                      Kept{"ClockSecondsAt60", "0:25:60"}, Kept{"ClockSecondsPast59", "0:25:75"},
                      Kept{"ClockOneDigitMinutes", "1:5"}, Kept{"ClockOneDigitSeconds", "0:25:5"},
                      Kept{"ClockThreeDigitMinutes", "1:300"}, Kept{"ClockNoHours", ":30"},
                      Kept{"ClockNoMinutes", "1:"}, Kept{"ClockTwoColonsTogether", "1::30"},
                      Kept{"ClockThreeColons", "1:00:00:00"}, Kept{"ClockFraction", "1.5:30"},
                      Kept{"ClockWithUnit", "1:30h"}, Kept{"ClockWithLetters", "1:30abc"},
                      Kept{"ClockWithSign", "-1:30"}, Kept{"ClockWithComma", "1,5:30"},
                      Kept{"NumberAfterSeconds", "30s5"}, Kept{"NumberAfterAllThree", "1h2m3s4"},
                      Kept{"NumberAfterSecondsWithBlanks", "30 sec 5"}));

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
