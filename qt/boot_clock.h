// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Milliseconds on a clock that keeps counting while the process is stopped
// and while the machine sleeps (CLOCK_BOOTTIME on Linux), so a countdown
// measured on it ends when the user expects, whatever happened meanwhile.

#include <cstdint>

namespace horlo {

std::int64_t BootClockMilliseconds();

}  // namespace horlo
