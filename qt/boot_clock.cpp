// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/boot_clock.h"

#include <chrono>
#include <ctime>

namespace horlo {

// Reads the boot-time clock, or the steady clock where that one is undefined or fails.
std::int64_t BootClockMilliseconds()
{
#ifdef CLOCK_BOOTTIME
    timespec now{};
    // Seconds are widened before multiplying; 2 s and 345678901 ns give 2345.
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
#endif
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace horlo
