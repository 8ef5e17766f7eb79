// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Lengths as people type them: with units, as a clock, in other cases and
// full-width forms, and the texts refused with "Error!" rather than read
// as a length nobody meant.
#include <cmath>
#include <optional>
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
    enum class Reads { Hours, Seconds, Error };
    const char* name;
    std::string text;
    Reads reads;
    double value;  // Hours: the length exactly; Seconds: the countdown's end
};
Typed Hours(const char* name, std::string text, double hours) { return {name, std::move(text), Typed::Reads::Hours, hours}; }
Typed Seconds(const char* name, std::string text, double seconds)
{
    return {name, std::move(text), Typed::Reads::Seconds, seconds};
}
Typed Error(const char* name, std::string text) { return {name, std::move(text), Typed::Reads::Error, 0}; }

void PrintTo(const Typed& row, std::ostream* out) { *out << row.name << " [" << row.text << "]"; }

class TypedLengths : public ::testing::TestWithParam<Typed> {};

// Hours: the length is the number as the number reader reads it. Seconds:
// the countdown ends on that whole second, ticks up to it showing time
// left and none a second more. Error: rejected as a length out of range
// is, and a countdown running at the time goes on untouched.
TEST_P(TypedLengths, ReadAsTheUserMeantThem)
{
    const Typed& row = GetParam();
    const std::optional<double> read = horlo::ReadLength(row.text);
    CountdownState state;
    ASSERT_EQ(horlo::StartCountdown(state, "0.5"), StartResult::Accepted);
    ASSERT_EQ(horlo::StepCountdown(state), StepResult::Remaining);
    const CountdownState before = state;
    const StartResult started = horlo::StartCountdown(state, row.text);

    switch (row.reads) {
    case Typed::Reads::Error:
        EXPECT_EQ(started, StartResult::Rejected);
        EXPECT_EQ(state.TimeText, before.TimeText);
        EXPECT_EQ(state.n, before.n);
        return;
    case Typed::Reads::Hours:
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, row.value);
        ASSERT_EQ(started, StartResult::Accepted);
        EXPECT_EQ(state.TimeText, row.value);
        return;
    case Typed::Reads::Seconds:
        break;
    }
    ASSERT_TRUE(read.has_value());
    EXPECT_NEAR(*read * 3600, row.value, 1e-9);
    EXPECT_LE(*read * 3600, row.value);
    ASSERT_EQ(started, StartResult::Accepted);
    EXPECT_EQ(state.TimeText, *read);
    int ticks = 1;
    while (horlo::StepCountdown(state) == StepResult::Remaining && ticks < 200000)
        ++ticks;
    EXPECT_EQ(ticks, static_cast<int>(std::ceil(row.value)));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TypedLengths,
    ::testing::Values(
        // plain hours, the number reader's own reading
        Hours("Plain", "0.001", 0.001), Hours("BareNumber", "25", 25), Hours("BlankInDigits", "1 2", 12),
        Hours("DExponent", "2d1", 20), Hours("Comma", "1,5", 1), Hours("TwoPoints", "1.2.3", 1.2),
        Hours("Hexadecimal", "&H10", 16), Hours("Octal", "&O17", 15), Hours("CarriageReturn", "1\r", 1),
        Hours("BlankAfter", " 1.5 ", 1.5),
        // units
        Seconds("Minutes", "25m", 1500), Seconds("MinutesWithABlank", "25 min", 1500),
        Seconds("MinutesInFull", "1 minute", 60), Seconds("MinutesPlural", "10 Minutes", 600),
        Seconds("MinsAbbreviated", "5mins", 300), Seconds("FractionOfAMinute", "1.5 min", 90),
        Seconds("Seconds", "90s", 90), Seconds("SecondsWithABlank", "90 sec", 90),
        Seconds("SecondsInFull", "45 seconds", 45), Seconds("OddSeconds", "57 s", 57),
        Seconds("SecondsUpperCase", "59 SECS", 59), Hours("HoursAsTyped", "1.1h", 1.1),
        Seconds("Hours", "2h", 7200), Seconds("HoursHr", "1 hr", 3600), Hours("HoursInFull", "1.5 hours", 1.5),
        Hours("HoursAfterABlank", " 1.5 h", 1.5), Seconds("HoursUpperCase", "3 HOUR", 10800),
        Seconds("HoursAndMinutes", "1h30m", 5400), Seconds("AllThreeWithBlanks", "1 h 2 m 3 s", 3723),
        Seconds("BlanksInsideTheNumber", "1 2 m", 720), Seconds("TabsAndLineFeeds", "\t25\nmin\n", 1500),
        Seconds("PlusSign", "+5m", 300), Seconds("PointFirst", ".5m", 30),
        // a number after a unit is in the next smaller one
        Seconds("MinutesAfterHours", "1h30", 5400), Seconds("MinutesAfterHoursAndABlank", "1h 30", 5400),
        Seconds("SecondsAfterMinutes", "5m30", 330), Seconds("OneDigitAfterMinutes", "5m3", 303),
        Seconds("AfterHoursWithBlanks", "2 h 15", 8100), Seconds("AfterAWord", "1 hour 30", 5400),
        Seconds("SecondsAfterAllBut", "1h30m15", 5415), Seconds("FractionAfterHours", "1h 1.5", 3690),
        // clocks
        Seconds("Clock", "1:30", 5400), Seconds("ClockWithSeconds", "0:25:30", 1530),
        Seconds("ClockZeroMinutes", "2:00", 7200), Seconds("ClockLastSecond", "49:59:59", 179999),
        Seconds("ClockWithBlanks", " 0 : 00 : 57 ", 57),
        // other cases and keyboards: Turkish capitals, full-width forms
        // from an input method, the no-break spaces of typeset text
        Seconds("TurkishCapitalDottedI", "25 M\u0130N", 1500), Seconds("TurkishDotlessI", "25 m\u0131n", 1500),
        Seconds("DecomposedDottedI", "25 MI\u0307N", 1500), Seconds("LongS", "90 \u017Fec", 90),
        Seconds("TurkishCapitalMinutes", "2 M\u0130NUTES", 120),
        Hours("FullWidthNumber", "\uFF11\uFF0E\uFF15", 1.5), Seconds("FullWidthMinutes", "\uFF12\uFF15\uFF4D", 1500),
        Seconds("FullWidthCapitals", "\uFF12\uFF15\u3000\uFF2D\uFF29\uFF2E", 1500),
        Hours("FullWidthSign", "\uFF0B\uFF12", 2), Hours("FullWidthComma", "\uFF11\uFF0C\uFF15", 1),
        Seconds("FullWidthClock", "\uFF11\uFF1A\uFF13\uFF10", 5400),
        Seconds("IdeographicSpace", "25\u3000min", 1500), Seconds("NoBreakSpace", "5\u00A0min", 300),
        Seconds("NarrowNoBreakSpace", "5\u202Fmin", 300), Hours("NoBreakSpaceInDigits", "1\u00A02", 12),
        // shaped like a clock, or a number after seconds: read by the number
        // reader it would give a length nobody meant ("1:60" an hour, "30s5"
        // 30 hours)
        Error("ClockMinutesAt60", "1:60"), Error("ClockMinutesPast59", "1:75"), Error("ClockSecondsAt60", "0:25:60"),
        Error("ClockSecondsPast59", "0:25:75"), Error("ClockOneDigitMinutes", "1:5"),
        Error("ClockOneDigitSeconds", "0:25:5"), Error("ClockThreeDigitMinutes", "1:300"),
        Error("ClockNoHours", ":30"), Error("ClockNoMinutes", "1:"), Error("ClockTwoColonsTogether", "1::30"),
        Error("ClockThreeColons", "1:00:00:00"), Error("ClockFraction", "1.5:30"), Error("ClockWithUnit", "1:30h"),
        Error("ClockWithLetters", "1:30abc"), Error("ClockWithSign", "-1:30"), Error("ClockWithComma", "1,5:30"),
        Error("NumberAfterSeconds", "30s5"), Error("NumberAfterAllThree", "1h2m3s4"),
        Error("NumberAfterSecondsWithBlanks", "30 sec 5"),
        // a word after the number that is no unit Horlo knows: read as
        // hours, each would run sixty or 3600 times too long
        Error("TrailingLetters", "12abc"), Error("UnknownUnit", "3 days"), Error("GermanMinutes", "25 minuten"),
        Error("RussianMinutes", "25 \u043C\u0438\u043D"), Error("TurkishMinutes", "25 dk"),
        Error("ChineseMinutes", "25\u5206"), Error("Typo", "25 mni"), Error("UnitsOutOfOrder", "30m1h"),
        Error("UnitTwice", "1m2m"), Error("CommaBeforeUnit", "1,5 min"), Error("Exponent", "1e2m"),
        Error("HexadecimalWithUnit", "&H10m"), Error("TwoPointsWithUnit", "1.2.3m"),
        Error("ExponentWithoutDigits", "1e"), Error("WordAfterAUnit", "1h30m abc"), Error("PrimeForMinutes", "5\u2032"),
        Error("FullWidthWord", "\uFF12\uFF15\uFF41\uFF42\uFF43"), Error("MalformedUtf8", "5\xC3"),
        // no number, or out of range
        Error("Empty", ""), Error("Letters", "abc"), Error("UnitAlone", "min"), Error("SignTwice", "--5m"),
        Error("NegativeNumber", "-5"), Error("FullWidthOutOfRange", "\uFF15\uFF10")),
    [](const auto& row) { return std::string(row.param.name); });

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
