/*
 * Start and Stop change generation_, which ends a DeliverDue loop whose handler called them, while
 * WaitMs times the next wake-up.
 */
#include "behaviour/catch_up_schedule.h"

#include <algorithm>

namespace horlo {

void CatchUpSchedule::Start(std::int64_t nowMs)
{
    ++generation_;
    active_ = true;
    startedAt_ = nowMs;
    delivered_ = 0;
}

void CatchUpSchedule::Stop()
{
    ++generation_;
    active_ = false;
}

std::int64_t CatchUpSchedule::WaitMs(std::int64_t nowMs) const
{
    const std::int64_t nextAt = startedAt_ + (delivered_ + 1) * intervalMs_;
    // An overdue tick gives 0, not a negative wait.
    return std::clamp<std::int64_t>(nextAt - nowMs, 0, intervalMs_);
}

}  // namespace horlo
