// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/engine.h"

#include "countdown/length_units.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace horlo {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text with the skipped characters taken out, so the readers below can
// look at one character after another.
std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c))
            out.push_back(c);
    return out;
}

// "&H1A", "&O17": whole numbers in that radix. Accumulating in a double
// keeps any number of digits from overflowing.
double ReadRadixNumber(std::string_view s)
{
    if (s.size() < 2 || s[0] != '&')
        return 0;
    const char radixLetter = s[1];
    int radix = 0;
    if (radixLetter == 'h' || radixLetter == 'H')
        radix = 16;
    else if (radixLetter == 'o' || radixLetter == 'O')
        radix = 8;
    else
        return 0;
    double value = 0;
    for (char c : s.substr(2)) {
        int digit = -1;
        if (IsDigit(c))
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

}  // namespace

double ParseHours(std::string_view text)
{
    const std::string s = WithoutBlanks(text);
    if (!s.empty() && s[0] == '&')
        return ReadRadixNumber(s);

    // Gather the longest prefix that forms a number, in the one form that
    // std::from_chars reads the same in every locale.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';

    std::size_t digits = 0;
    // Where the first significant digit stands against the decimal point:
    // a rough decimal magnitude for deciding over- or underflow.
    long long magnitude = 0;
    bool seenPoint = false, seenSignificant = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            ++digits;
            if (c != '0')
                seenSignificant = true;
            if (!seenPoint && seenSignificant)
                ++magnitude;
            else if (seenPoint && !seenSignificant)
                --magnitude;
            number.push_back(c);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    if (digits == 0)
        return 0;

    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        const std::size_t firstExponentDigit = j;
        long long exponentValue = 0;
        for (; j < s.size() && IsDigit(s[j]); ++j) {
            exponent.push_back(s[j]);
            if (exponentValue < 1'000'000)
                exponentValue = exponentValue * 10 + (s[j] - '0');
        }
        // An E with no digits after it is not an exponent: "1e" reads 1.
        if (j > firstExponentDigit) {
            number += exponent;
            magnitude += exponent[1] == '-' ? -exponentValue : exponentValue;
        }
    }

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        value = 0;
    return negative ? -value : value;
}

StartResult StartCountdown(CountdownState& state, std::string_view text)
{
    const std::optional<double> hours = ReadLength(text);
    if (!hours || !(*hours > kShortestHours && *hours < kLongestHours))
        return StartResult::Rejected;
    state.TimeText = *hours;
    state.n = 0;
    return StartResult::Accepted;
}

bool NextStepFinishes(const CountdownState& state)
{
    const double length = state.TimeText * 3600;
    // Written so that a NaN length finishes and the count can never wrap.
    return !(static_cast<double>(state.n) < length - 1) || state.n == std::numeric_limits<std::int32_t>::max();
}

StepResult StepCountdown(CountdownState& state)
{
    if (NextStepFinishes(state))
        return StepResult::Finished;

    ++state.n;
    state.Timeleft = SecondsLeft(state);
    state.HTime = state.Timeleft / 3600;
    state.Timeleft -= state.HTime * 3600;
    state.MTime = state.Timeleft / 60;
    state.STime = state.Timeleft - state.MTime * 60;
    return StepResult::Remaining;
}

std::int32_t SecondsLeft(const CountdownState& state)
{
    return ToWholeSeconds(state.TimeText * 3600 - static_cast<double>(state.n));
}

std::int32_t ToWholeSeconds(double seconds)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(seconds))
        return 0;
    // nearbyint rounds in the current mode; the program never leaves the
    // default, round to nearest with ties to even.
    const double whole = std::nearbyint(seconds);
    if (whole <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

}  // namespace horlo
