// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/parse_hours.h"

#include <charconv>
#include <limits>
#include <string>

namespace horlo {
namespace {

// Walks the text one character after another, blanks unseen.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { SkipBlanks(); }
    bool AtEnd() const { return at_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    bool PeekIs(char lower) const { return Peek() == lower || Peek() == lower - 'a' + 'A'; }
    char Take()
    {
        const char c = text_[at_++];
        end_ = at_;
        SkipBlanks();
        return c;
    }
    // Just after the last character taken.
    std::size_t End() const { return end_; }

private:
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(text_[at_]))
            ++at_;
    }
    std::string_view text_;
    std::size_t at_ = 0, end_ = 0;
};

int RadixDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "&H1A", "&O17": whole numbers in that radix, the cursor past the "&".
// Accumulating in a double keeps any number of digits from overflowing.
LeadingNumber ReadRadixNumber(Cursor& at)
{
    int radix = 0;
    if (at.PeekIs('h'))
        radix = 16;
    else if (at.PeekIs('o'))
        radix = 8;
    else
        return {};
    at.Take();
    double value = 0;
    bool anyDigit = false;
    for (int digit = RadixDigit(at.Peek()); digit >= 0 && digit < radix; digit = RadixDigit(at.Peek())) {
        value = value * radix + digit;
        anyDigit = true;
        at.Take();
    }
    if (!anyDigit)
        return {};
    return {value, at.End()};
}

}  // namespace

LeadingNumber ReadLeadingNumber(std::string_view text)
{
    Cursor at(text);
    if (at.Peek() == '&') {
        at.Take();
        return ReadRadixNumber(at);
    }

    // Gather the longest prefix that forms a number, in the one form that
    // std::from_chars reads the same in every locale.
    std::string number;
    bool negative = false;
    if (at.Peek() == '+' || at.Peek() == '-')
        negative = at.Take() == '-';

    std::size_t digits = 0;
    // Where the first significant digit stands against the decimal point:
    // a rough decimal magnitude for deciding over- or underflow.
    long long magnitude = 0;
    bool seenPoint = false, seenSignificant = false;
    for (;; number.push_back(at.Take())) {
        const char c = at.Peek();
        if (IsDigit(c)) {
            ++digits;
            if (c != '0')
                seenSignificant = true;
            if (!seenPoint && seenSignificant)
                ++magnitude;
            else if (seenPoint && !seenSignificant)
                --magnitude;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return {};
    std::size_t end = at.End();

    if (at.PeekIs('e') || at.PeekIs('d')) {
        at.Take();
        std::string exponent = "e";
        if (at.Peek() == '+' || at.Peek() == '-')
            exponent.push_back(at.Take());
        long long exponentValue = 0;
        bool exponentDigits = false;
        while (IsDigit(at.Peek())) {
            const char c = at.Take();
            exponent.push_back(c);
            exponentDigits = true;
            if (exponentValue < 1'000'000)
                exponentValue = exponentValue * 10 + (c - '0');
        }
        // An E with no digits after it is not an exponent: "1e" reads 1.
        if (exponentDigits) {
            number += exponent;
            magnitude += exponent[1] == '-' ? -exponentValue : exponentValue;
            end = at.End();
        }
    }

    double value = 0;
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)stop;
    if (error == std::errc::result_out_of_range)
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        value = 0;
    return {negative ? -value : value, end};
}

double ParseHours(std::string_view text) { return ReadLeadingNumber(text).hours; }

}  // namespace horlo
