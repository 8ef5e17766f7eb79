// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The length reader: the entry box's text as people type it, a number of
// hours ("0.25", read by ParseHours), a number with a unit ("25m", "90 s",
// "1.5 hours", "1h30m", "1h30") or a clock ("1:30", "0:25:30"), in any
// case and in full-width forms as well.

#include <optional>
#include <string_view>

namespace horlo {

// The length in hours, or nothing for a text refused as no length at all,
// which StartCountdown rejects as it rejects a length out of range. The
// text (UTF-8) is read after FoldedToAscii (ascii_folding.h), with blanks,
// tabs and line feeds taken out wherever they stand, as the number reader
// ignores them:
//  - A text with a colon is a clock: h:mm or h:mm:ss, the hours any whole
//    number of digits, the minutes and seconds two digits each and below
//    60. Any other text with a colon is refused ("1:60", "1:5", ":30",
//    "1:00:00:00", "1:30h", "1.5:30", "-1:30").
//  - Unit form: an optional sign, then one to three parts, each a number
//    (digits with at most one full stop) and a unit, hours before minutes
//    before seconds, each unit at most once. Units: h, hr, hrs, hour,
//    hours; m, min, mins, minute, minutes; s, sec, secs, second, seconds.
//    The last part's unit may be left out after hours or minutes: the
//    number is then in the next smaller unit ("1h30" is 1 h 30 min, "5m30"
//    is 5 min 30 s). A number after seconds ("30s5") is refused.
//  - Any other text is read by ParseHours, and refused when a letter, or
//    any character outside ASCII, follows its number: a word Horlo does not
//    know ("12abc", "25 minuten", "25 мин") is never taken for hours. Other
//    text after the number is ignored ("1,5" reads as 1).
// A length in hours alone is the number as typed ("1.5h" reads as "1.5"
// does); any other is the nearest number of hours whose countdown ends on
// the whole second typed, never a tick later.
std::optional<double> ReadLength(std::string_view text);

// Seconds as hours, chosen so that the countdown's length (hours x 3600)
// is those seconds or a hair below, never above: a countdown of 57 s ends
// at tick 57, not with an extra tick at 0 s left.
double HoursForSeconds(double seconds);

}  // namespace horlo
