// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/local_clock.h"

#include <ctime>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace horlo {

#ifdef _WIN32

TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point when)
{
    // Windows' own zone, asked for afresh each time, as Windows' clock
    // shows it: a change of the system's zone shows at the next tick. The
    // C library's localtime_s reads the zone once, and then from TZ where
    // that is set, which Windows itself ignores.
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;  // FILETIME's 100 ns
    constexpr std::chrono::seconds kFrom1601To1970{11'644'473'600};
    const auto ticks = std::chrono::duration_cast<Ticks>(
        std::chrono::floor<std::chrono::seconds>(when).time_since_epoch() + kFrom1601To1970);
    ULARGE_INTEGER value{};
    value.QuadPart = static_cast<ULONGLONG>(ticks.count());
    const FILETIME utc{value.LowPart, value.HighPart};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&utc, &universal) || !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return {};
    return {local.wHour, local.wMinute, local.wSecond};
}

#else

TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(when));
    // The zone as localtime has it. localtime_r need not look at the zone
    // again, and glibc's reads it once: after a change (travel, a new rule,
    // timedatectl set-timezone) the clock would stay in the old zone until
    // the program restarts. tzset looks again every time, and reads the
    // zone's file again only where the file changed (a stat a tick).
    // Thread-safe as localtime_r is: glibc runs both under one lock of its
    // own. Only a change to the environment from another thread could
    // race with it, and the program changes its own only as it starts,
    // before any other thread runs.
    tzset();
    // The reentrant reading: the program has threads (the sound's, the
    // tickers' wake-up), and localtime's shared buffer is no place for them.
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        local = {};
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

#endif

TimeOfDay LocalTimeOfDayNow() { return LocalTimeOfDay(std::chrono::system_clock::now()); }

std::int64_t WallClockMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace horlo
