// SPDX-License-Identifier: MIT
#pragma once
// Lengths as people type them: a number with a unit ("25m", "90 s",
// "1.5 hours", "1h30m") or a clock form ("1:30", "0:25:30"). This step
// stands in front of the number reader (ParseHours): a text in none of
// these forms reads exactly as ParseHours reads it.

#include <optional>
#include <string_view>

namespace horlo {

// The length in hours when the whole text is one of the forms below, or
// nothing when it is not. Blanks, tabs and line feeds are ignored anywhere,
// as the number reader ignores them; letters in either case.
//  - unit form: an optional sign, then one to three parts, each a number
//    (digits with at most one full stop) and a unit, hours before minutes
//    before seconds, each unit at most once. Units: h, hr, hrs, hour,
//    hours; m, min, mins, minute, minutes; s, sec, secs, second, seconds.
//  - clock form: h:mm or h:mm:ss, with two-digit minutes and seconds
//    below 60.
// A length in hours alone is the number as typed ("1.5h" reads as "1.5"
// does); any other is the nearest number of hours whose countdown ends on
// the whole second typed, never a tick later.
std::optional<double> ReadLengthWithUnits(std::string_view text);

// The entry box's whole reading: ReadLengthWithUnits, or else ParseHours.
double ReadLength(std::string_view text);

// Seconds as hours, chosen so that the countdown's length (hours x 3600)
// is those seconds or a hair below, never above: a countdown of 57 s ends
// at tick 57, not with an extra tick at 0 s left.
double HoursForSeconds(double seconds);

}  // namespace horlo
