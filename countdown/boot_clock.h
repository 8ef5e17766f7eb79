// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The boot clock that the tickers and the chime's lateness are measured
// on. Callable from any thread.

#include <cstdint>

namespace horlo {

// Milliseconds from an origin of the system's on a clock that keeps
// counting while the program is stopped and while the machine sleeps, so a
// countdown measured on it ends when the user expects, whatever happened
// meanwhile; it never goes back.
std::int64_t BootClockMilliseconds();

}  // namespace horlo
