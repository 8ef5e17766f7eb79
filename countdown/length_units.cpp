// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/length_units.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "countdown/ascii_folding.h"
#include "countdown/parse_hours.h"

namespace horlo {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Blanks out and letters lowered, as the forms are matched.
std::string Normalised(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c))
            out.push_back(Lower(c));
    return out;
}

struct Unit {
    std::string_view name;
    int rank;  // 0 hours, 1 minutes, 2 seconds: the order the parts come in
};
constexpr std::array kUnits{
    Unit{"h", 0},   Unit{"hr", 0},   Unit{"hrs", 0},    Unit{"hour", 0},    Unit{"hours", 0},
    Unit{"m", 1},   Unit{"min", 1},  Unit{"mins", 1},   Unit{"minute", 1},  Unit{"minutes", 1},
    Unit{"s", 2},   Unit{"sec", 2},  Unit{"secs", 2},   Unit{"second", 2},  Unit{"seconds", 2},
};
constexpr std::array kSecondsPerRank{3600.0, 60.0, 1.0};

// Digits with at most one full stop, at least one digit; returns its end
// in s from at, or at itself when there is no such number.
std::size_t NumberEnd(const std::string& s, std::size_t at)
{
    std::size_t i = at, digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i]))
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    return digits > 0 ? i : at;
}

// What the unit and clock forms make of a text.
struct LengthWithUnits {
    enum class Reading {
        OtherText,  // in none of the forms: the number reader reads it
        Length,     // hours holds the length
        Refused,    // shaped like one of the forms, but it gives no length
    };
    Reading reading = Reading::OtherText;
    double hours = 0;
};
using Reading = LengthWithUnits::Reading;

LengthWithUnits Length(double hours) { return {Reading::Length, hours}; }
constexpr LengthWithUnits kRefused{Reading::Refused, 0};
constexpr LengthWithUnits kOtherText{};

LengthWithUnits ReadUnitForm(const std::string& s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i == s.size())
        return kOtherText;

    double hoursAlone = 0, seconds = 0;
    int nextRank = 0;
    bool hoursOnly = true;
    while (i < s.size()) {
        const std::size_t numberEnd = NumberEnd(s, i);
        if (numberEnd == i)
            return kOtherText;
        std::size_t unitEnd = numberEnd;
        while (unitEnd < s.size() && IsLetter(s[unitEnd]))
            ++unitEnd;
        const std::string_view name = std::string_view(s).substr(numberEnd, unitEnd - numberEnd);
        int rank = -1;
        if (name.empty()) {
            // A number with nothing after it, after a unit, is in the next
            // smaller unit, as people write "1h30"; after seconds there is
            // none, and reading on as the number reader does would take the
            // seconds for hours.
            if (nextRank == 0 || unitEnd != s.size())
                return kOtherText;
            if (nextRank == static_cast<int>(kSecondsPerRank.size()))
                return kRefused;
            rank = nextRank;
        } else {
            for (const Unit& u : kUnits)
                if (u.name == name)
                    rank = u.rank;
            if (rank < nextRank)
                return kOtherText;
        }
        // The number alone is in the number reader's own form.
        const double value = ParseHours(std::string_view(s).substr(i, numberEnd - i));
        if (rank == 0)
            hoursAlone = value;
        else
            hoursOnly = false;
        seconds += value * kSecondsPerRank[static_cast<std::size_t>(rank)];
        nextRank = rank + 1;
        i = unitEnd;
    }
    const double hours = hoursOnly ? hoursAlone : HoursForSeconds(seconds);
    return Length(negative ? -hours : hours);
}

// A whole number of digits in s[from, to), or -1 when it is not one.
double Digits(const std::string& s, std::size_t from, std::size_t to)
{
    if (from >= to)
        return -1;
    for (std::size_t i = from; i < to; ++i)
        if (!IsDigit(s[i]))
            return -1;
    return ParseHours(std::string_view(s).substr(from, to - from));
}

// Called for a text with a colon: a clock, or else refused.
LengthWithUnits ReadClockForm(const std::string& s)
{
    const std::size_t first = s.find(':');
    const std::size_t second = s.find(':', first + 1);
    const std::size_t minutesEnd = second == std::string::npos ? s.size() : second;
    const double hours = Digits(s, 0, first);
    const double minutes = minutesEnd - first == 3 ? Digits(s, first + 1, minutesEnd) : -1;
    double seconds = 0;
    if (second != std::string::npos)
        seconds = s.size() - second == 3 ? Digits(s, second + 1, s.size()) : -1;
    if (hours < 0 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return kRefused;
    if (minutes == 0 && seconds == 0)
        return Length(hours);
    return Length(HoursForSeconds(hours * 3600 + minutes * 60 + seconds));
}

LengthWithUnits ReadLengthWithUnits(std::string_view text)
{
    const std::string s = Normalised(text);
    if (s.find(':') != std::string::npos)
        return ReadClockForm(s);
    return ReadUnitForm(s);
}

// A letter, or a byte of a character outside ASCII: the start of a word
// after the number.
bool StartsAWord(char c) { return IsLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

std::optional<double> ReadLength(std::string_view text)
{
    const std::string folded = FoldedToAscii(text);
    const LengthWithUnits read = ReadLengthWithUnits(folded);
    switch (read.reading) {
    case Reading::Length:
        return read.hours;
    case Reading::Refused:
        return std::nullopt;
    case Reading::OtherText:
        break;
    }
    const LeadingNumber number = ReadLeadingNumber(folded);
    for (std::size_t i = number.end; i < folded.size(); ++i)
        if (StartsAWord(folded[i]))
            return std::nullopt;
    return number.hours;
}

double HoursForSeconds(double seconds)
{
    double hours = seconds / 3600;
    // Never more than one step down: the quotient is within half an ulp.
    if (std::isfinite(hours) && hours * 3600 > seconds)
        hours = std::nextafter(hours, 0.0);
    return hours;
}

}  // namespace horlo
