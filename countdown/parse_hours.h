// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The number reader: the leading number of the entry text, and what every
// reader of typed lengths takes for a blank and a digit. Bytes of UTF-8
// outside ASCII are neither, and never part of a number.

#include <cstddef>
#include <string_view>

namespace horlo {

// Blanks, tabs and line feeds: skipped wherever they stand.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct LeadingNumber {
    double hours = 0;
    // Just after the number's last character in the text; 0 when there is
    // no number.
    std::size_t end = 0;
};

// Reads the leading number of the text: blanks are skipped anywhere, an
// optional sign, digits with one full stop, an optional E or D exponent;
// &H and &O read hexadecimal and octal whole numbers. No number reads as
// 0; a number past a double's range reads as infinity. The reading never
// depends on the locale.
LeadingNumber ReadLeadingNumber(std::string_view text);

// The leading number's value alone.
double ParseHours(std::string_view text);

}  // namespace horlo
