// SPDX-License-Identifier: MIT
#pragma once
// The clocks the tickers are measured on, read on Windows.

#include <cstdint>

namespace horlo {

// Milliseconds on a clock that keeps counting while the program is stopped
// and while the machine sleeps, so catch-up ticks see every interval.
std::int64_t BootClockMilliseconds();

// Milliseconds since 1970 on the wall clock, for the clock line's phase.
std::int64_t WallClockMilliseconds();

}  // namespace horlo
