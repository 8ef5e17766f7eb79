// SPDX-License-Identifier: MIT
#include "countdown/local_clock.h"

#include <ctime>

namespace horlo {

TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(when));
    // The reentrant reading: the program has threads (the sound's, the
    // tickers' wake-up), and localtime's shared buffer is no place for them.
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &seconds) != 0)
        local = {};
#else
    if (!localtime_r(&seconds, &local))
        local = {};
#endif
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

TimeOfDay LocalTimeOfDayNow() { return LocalTimeOfDay(std::chrono::system_clock::now()); }

std::int64_t WallClockMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace horlo
