// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The wall clock: read as a time of day in the local zone (daylight saving
// included), and in milliseconds, for timing the clock line's ticks. Each
// reading of the time of day looks at the zone again, so a change of zone
// (travel, a new rule, the system's setting) shows at the next one.
// Callable from any thread.

#include <chrono>
#include <cstdint>

#include "countdown/status_texts.h"

namespace horlo {

TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point when);
TimeOfDay LocalTimeOfDayNow();

// Milliseconds since 1970 on the wall clock, which may be set either way.
std::int64_t WallClockMilliseconds();

}  // namespace horlo
