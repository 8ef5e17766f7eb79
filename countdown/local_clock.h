// SPDX-License-Identifier: MIT
#pragma once
// The local wall clock (time zone and daylight saving included) read as a
// time of day. Each reading looks at the zone again, so a change of zone
// (travel, a new rule, the system's setting) shows at the next one.
// Callable from any thread.

#include <chrono>

#include "countdown/status_texts.h"

namespace horlo {

TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point when);
TimeOfDay LocalTimeOfDayNow();

}  // namespace horlo
