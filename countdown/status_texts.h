// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The texts of the window's three status lines, character for character.
// The caller passes the time of day in, so the texts can be fixed in tests.

#include <string>

#include "countdown/engine.h"

namespace horlo {

struct TimeOfDay { int hour; int minute; int second; };

// "Start: " alone, what the start line shows before the first countdown.
inline constexpr const char* kStartLineAtLoad = "Start: ";

std::string TimeOfDayText(TimeOfDay t);          // 07:05:09
std::string ClockLine(TimeOfDay t);              // "Now:  07:05:09"
std::string StartLine(TimeOfDay t);              // "Start: 07:05:09"
std::string StopLine(TimeOfDay t);               // "Stop:  07:05:09"
// "Left:   0:0:3\n          3  sec", after a step that left time.
std::string CountdownText(const CountdownState& state);

}  // namespace horlo
