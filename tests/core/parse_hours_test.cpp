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

struct Reading { const char* text; double hours; };

TEST(ParseHours, ReadsTheLeadingNumber)
{
    const Reading table[] = {
    // plain numbers and the initial text
    Reading{"0.001", 0.001}, Reading{"1", 1}, Reading{"2.5", 2.5}, Reading{"49.999", 49.999},
    Reading{".5", 0.5}, Reading{"5.", 5}, Reading{"007", 7},
    // blanks, tabs and line feeds are skipped anywhere
    Reading{" 1.5 h", 1.5}, Reading{"1 2", 12}, Reading{"\t1\n.\n5", 1.5}, Reading{"- 2", -2},
    Reading{"1 e 2", 100},
    // signs
    Reading{"+3", 3}, Reading{"-1", -1}, Reading{"+-1", 0}, Reading{"--1", 0},
    // one full stop; a comma ends the number
    Reading{"1.2.3", 1.2}, Reading{"1,5", 1}, Reading{",5", 0},
    // exponents with E or D, either case
    Reading{"1e2", 100}, Reading{"1E-2", 0.01}, Reading{"2d1", 20}, Reading{"2D+1", 20},
    Reading{"1e", 1}, Reading{"1e+", 1}, Reading{"1ex", 1},
    // trailing text is ignored
    Reading{"1.5 hours", 1.5}, Reading{"3abc", 3}, Reading{"1\r", 1},
    // no leading number
    Reading{"", 0}, Reading{"abc", 0}, Reading{".", 0}, Reading{"-", 0}, Reading{"e5", 0},
    Reading{"\r1", 0}, Reading{"nan", 0}, Reading{"inf", 0}, Reading{"0x10", 0},
    // hexadecimal and octal whole numbers
    Reading{"&H1A", 26}, Reading{"&hff", 255}, Reading{"&O17", 15}, Reading{"& o 1 7", 15},
    Reading{"&O19", 1}, Reading{"&O8", 0}, Reading{"&O18", 1}, Reading{"&HG", 0}, Reading{"&H", 0}, Reading{"&X1", 0}, Reading{"&", 0},
    // beyond a double's range
    Reading{"1e-400", 0}, Reading{"0.0000e999999999999", 0},
    // ASCII only: full-width forms are the length reader's to fold
    Reading{"\uFF11\uFF0E\uFF15", 0}, Reading{"1\uFF0E5", 1}};
    for (const auto& [text, hours] : table)
        EXPECT_EQ(horlo::ParseHours(text), hours) << "text: [" << text << "]";
}

struct NumberEnd {
    const char* name;
    const char* text;
    std::size_t end;  // where the text after the number begins
};
void PrintTo(const NumberEnd& row, std::ostream* out) { *out << row.name << " [" << row.text << "]"; }

class LeadingNumberEnd : public ::testing::TestWithParam<NumberEnd> {};

// What follows the number is what the length reader judges ("12abc" is
// refused), so the number must end exactly where its reading stops.
TEST_P(LeadingNumberEnd, IsWhereTheReadingStops)
{
    EXPECT_EQ(horlo::ReadLeadingNumber(GetParam().text).end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, LeadingNumberEnd,
    ::testing::Values(NumberEnd{"Whole", "12", 2}, NumberEnd{"LettersAfter", "12abc", 2},
                      NumberEnd{"BlanksAfterAreNotPartOfIt", " 1.5 h", 4}, NumberEnd{"BlanksInside", "1 2 x", 3},
                      NumberEnd{"Comma", "1,5", 1}, NumberEnd{"SecondPoint", "1.2.3", 3},
                      NumberEnd{"Exponent", "1e5x", 3}, NumberEnd{"ExponentWithBlanks", "1 e - 2 x", 7},
                      NumberEnd{"DExponent", "2d1", 3}, NumberEnd{"ExponentWithoutDigits", "1e", 1},
                      NumberEnd{"ExponentSignWithoutDigits", "1e+", 1}, NumberEnd{"Hexadecimal", "&H1Ag", 4},
                      NumberEnd{"OctalStopsAtNine", "&O19", 3}, NumberEnd{"RadixWithoutDigits", "&Hx", 0},
                      NumberEnd{"NoNumber", "abc", 0}, NumberEnd{"LoneSign", "-", 0}, NumberEnd{"Empty", "", 0}),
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
