// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The boot clock the tickers are measured on, read on Windows.

#include <cstdint>

namespace horlo {

// Milliseconds on a clock that keeps counting while the program is stopped
// and while the machine sleeps, so catch-up ticks see every interval.
std::int64_t BootClockMilliseconds();

}  // namespace horlo
