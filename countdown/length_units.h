// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Lengths as people type them: a number with a unit ("25m", "90 s",
// "1.5 hours", "1h30m", "1h30") or a clock form ("1:30", "0:25:30"). This
// step stands in front of the number reader (ParseHours): a text in none of
// these forms reads exactly as ParseHours reads it.

#include <optional>
#include <string_view>

namespace horlo {

// What the unit and clock step makes of a text.
struct LengthWithUnits {
    enum class Reading {
        OtherText,  // in none of the forms: the number reader reads it
        Length,     // hours holds the length
        Refused,    // shaped like one of the forms, but it gives no length
    };
    Reading reading = Reading::OtherText;
    double hours = 0;
};

// Reads the text after blanks, tabs and line feeds are taken out wherever
// they stand (as the number reader ignores them), with letters in either
// case:
//  - A text with a colon is a clock: h:mm or h:mm:ss, the hours any whole
//    number of digits, the minutes and seconds two digits each and below
//    60. Any other text with a colon is Refused ("1:60", "1:5", "0:25:75",
//    ":30", "1:", "1:00:00:00", "1:30h", "1.5:30", "-1:30"): read as its
//    leading number it would give a length the user did not mean.
//  - Unit form: an optional sign, then one to three parts, each a number
//    (digits with at most one full stop) and a unit, hours before minutes
//    before seconds, each unit at most once. Units: h, hr, hrs, hour,
//    hours; m, min, mins, minute, minutes; s, sec, secs, second, seconds.
//    The last part's unit may be left out after hours or minutes: the
//    number is then in the next smaller unit ("1h30" is 1 h 30 min, "5m30"
//    is 5 min 30 s). A number after seconds ("30s5") is Refused.
//  - Anything else, a bare number among them, is OtherText.
// A length in hours alone is the number as typed ("1.5h" reads as "1.5"
// does); any other is the nearest number of hours whose countdown ends on
// the whole second typed, never a tick later.
LengthWithUnits ReadLengthWithUnits(std::string_view text);

// The entry box's whole reading, in hours: ReadLengthWithUnits, or else
// ParseHours. Nothing for a Refused text, which StartCountdown rejects as
// it rejects a length out of range.
std::optional<double> ReadLength(std::string_view text);

// Seconds as hours, chosen so that the countdown's length (hours x 3600)
// is those seconds or a hair below, never above: a countdown of 57 s ends
// at tick 57, not with an extra tick at 0 s left.
double HoursForSeconds(double seconds);

}  // namespace horlo
