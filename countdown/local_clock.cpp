#include "countdown/local_clock.h"

#include <ctime>

namespace horlo {

TimeOfDay LocalTimeOfDay(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(when));
    std::tm local{};
    // The program has one thread; localtime's shared buffer is safe here.
    if (const std::tm* result = std::localtime(&seconds))
        local = *result;
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

TimeOfDay LocalTimeOfDayNow() { return LocalTimeOfDay(std::chrono::system_clock::now()); }

}  // namespace horlo
