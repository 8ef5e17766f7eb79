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
    // Windows' zone, asked afresh each time so that a change shows at the
    // next tick; localtime_s would read it once, and follow TZ.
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
    // localtime_r reads the zone only once; tzset follows a change of the
    // system's zone, at the cost of one stat of its file.
    tzset();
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
