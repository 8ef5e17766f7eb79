// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "countdown/parse_hours.h"

namespace {

struct Reading {
    const char* name;
    const char* text;
    double hours;
    std::size_t end;  // where the text after the number begins
};
void PrintTo(const Reading& row, std::ostream* out) { *out << row.name << " [" << row.text << "]"; }

class LeadingNumber : public ::testing::TestWithParam<Reading> {};

// What follows the number is what the length reader judges ("12abc" is
// refused), so the number must also end exactly where its reading stops.
TEST_P(LeadingNumber, IsReadUpToWhereItStops)
{
    const Reading& row = GetParam();
    EXPECT_EQ(horlo::ParseHours(row.text), row.hours);
    EXPECT_EQ(horlo::ReadLeadingNumber(row.text).hours, row.hours);
    EXPECT_EQ(horlo::ReadLeadingNumber(row.text).end, row.end);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    ::testing::Values(
        // plain numbers and the initial text
        Reading{"Initial", "0.001", 0.001, 5}, Reading{"Whole", "1", 1, 1}, Reading{"Fraction", "2.5", 2.5, 3},
        Reading{"JustUnderTheLongest", "49.999", 49.999, 6}, Reading{"PointFirst", ".5", 0.5, 2},
        Reading{"PointLast", "5.", 5, 2}, Reading{"LeadingZeros", "007", 7, 3},
        // blanks, tabs and line feeds are skipped anywhere, but are not
        // part of the number after it
        Reading{"BlanksAround", " 1.5 h", 1.5, 4}, Reading{"BlankInDigits", "1 2", 12, 3},
        Reading{"TabAndLineFeeds", "\t1\n.\n5", 1.5, 6}, Reading{"BlankAfterSign", "- 2", -2, 3},
        Reading{"BlanksInExponent", "1 e 2", 100, 5}, Reading{"BlanksInsideThenWord", "1 2 x", 12, 3},
        // signs
        Reading{"Plus", "+3", 3, 2}, Reading{"Minus", "-1", -1, 2}, Reading{"TwoSigns", "+-1", 0, 0},
        Reading{"TwoMinuses", "--1", 0, 0}, Reading{"LoneSign", "-", 0, 0},
        // one full stop; a comma ends the number
        Reading{"SecondPoint", "1.2.3", 1.2, 3}, Reading{"Comma", "1,5", 1, 1}, Reading{"CommaFirst", ",5", 0, 0},
        // exponents with E or D, either case
        Reading{"Exponent", "1e2", 100, 3}, Reading{"NegativeExponent", "1E-2", 0.01, 4},
        Reading{"DExponent", "2d1", 20, 3}, Reading{"DExponentWithSign", "2D+1", 20, 4},
        Reading{"ExponentThenWord", "1e5x", 100000, 3}, Reading{"ExponentWithBlanksThenWord", "1 e - 2 x", 0.01, 7},
        Reading{"ExponentWithoutDigits", "1e", 1, 1}, Reading{"ExponentSignWithoutDigits", "1e+", 1, 1},
        Reading{"ExponentLetterThenWord", "1ex", 1, 1},
        // trailing text is ignored
        Reading{"WordAfter", "1.5 hours", 1.5, 3}, Reading{"LettersAfter", "3abc", 3, 1},
        Reading{"CarriageReturnAfter", "1\r", 1, 1},
        // no leading number
        Reading{"Empty", "", 0, 0}, Reading{"Letters", "abc", 0, 0}, Reading{"LonePoint", ".", 0, 0},
        Reading{"ExponentAlone", "e5", 0, 0}, Reading{"CarriageReturnFirst", "\r1", 0, 0},
        Reading{"NotANumber", "nan", 0, 0}, Reading{"Infinity", "inf", 0, 0}, Reading{"CStyleHexadecimal", "0x10", 0, 1},
        // hexadecimal and octal whole numbers
        Reading{"Hexadecimal", "&H1A", 26, 4}, Reading{"HexadecimalLowerCase", "&hff", 255, 4},
        Reading{"HexadecimalThenWord", "&H1Ag", 26, 4}, Reading{"Octal", "&O17", 15, 4},
        Reading{"OctalWithBlanks", "& o 1 7", 15, 7}, Reading{"OctalStopsAtNine", "&O19", 1, 3},
        Reading{"OctalEight", "&O8", 0, 0}, Reading{"OctalOneEight", "&O18", 1, 3},
        Reading{"HexadecimalNoDigit", "&HG", 0, 0}, Reading{"HexadecimalNothing", "&H", 0, 0},
        Reading{"OtherRadixLetter", "&X1", 0, 0}, Reading{"Ampersand", "&", 0, 0},
        // beyond a double's range
        Reading{"Underflow", "1e-400", 0, 6}, Reading{"ZeroWithHugeExponent", "0.0000e999999999999", 0, 19},
        // ASCII only: full-width forms are the length reader's to fold
        Reading{"FullWidth", "\uFF11\uFF0E\uFF15", 0, 0}, Reading{"FullWidthPoint", "1\uFF0E5", 1, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParseHours, NumbersPastADoublesRangeReadAsInfinity)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(horlo::ParseHours("1e309"), inf);
    EXPECT_EQ(horlo::ParseHours("-1e309"), -inf);
    EXPECT_EQ(horlo::ParseHours("1e99999999999999999999"), inf);
    EXPECT_EQ(horlo::ParseHours(std::string(400, '9')), inf);
    EXPECT_EQ(horlo::ParseHours("&H" + std::string(300, 'F')), inf);
}

TEST(ParseHours, LongDigitStringsReadExactly)
{
    EXPECT_EQ(horlo::ParseHours("0." + std::string(5000, '0') + "1e5000"), 0.1);
    EXPECT_EQ(horlo::ParseHours(std::string(5000, '0') + "2"), 2);
    EXPECT_EQ(horlo::ParseHours(std::string(100000, ' ') + "3"), 3);
}

// A user whose locale writes 1,5 still types 1.5 here, and 1,5 reads 1.
TEST(ParseHours, FullStopIsThePointInACommaLocale)
{
    // The test command builds a German locale into LOCPATH when it can.
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma is available";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(horlo::ParseHours("1.5"), 1.5);
    EXPECT_EQ(horlo::ParseHours("1,5"), 1);
    EXPECT_EQ(horlo::ParseHours("2.5e-1"), 0.25);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
