#include "window/catch_up_ticker.h"

#include <algorithm>

#include "window/boot_clock.h"

namespace horlo {

CatchUpTicker::CatchUpTicker(int intervalMs, QObject* parent)
    : QObject(parent), intervalMs_(intervalMs), clock_(&BootClockMilliseconds)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &CatchUpTicker::CatchUp);
}

void CatchUpTicker::Start()
{
    ++generation_;
    active_ = true;
    startedAt_ = clock_();
    delivered_ = 0;
    ScheduleNext();
}

void CatchUpTicker::Stop()
{
    ++generation_;
    active_ = false;
    timer_.stop();
}

void CatchUpTicker::CatchUp()
{
    if (!active_)
        return;
    const std::uint64_t generation = generation_;
    const std::int64_t due = (clock_() - startedAt_) / intervalMs_;
    // A handler may stop or restart the ticker, or run a nested event loop
    // that comes back here; the generation tells this loop to let go then.
    while (generation == generation_ && delivered_ < due) {
        ++delivered_;
        emit tick();
    }
    if (generation == generation_)
        ScheduleNext();
}

void CatchUpTicker::ScheduleNext()
{
    const std::int64_t nextAt = startedAt_ + (delivered_ + 1) * intervalMs_;
    const std::int64_t wait = std::max<std::int64_t>(0, nextAt - clock_());
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, intervalMs_)));
}

}  // namespace horlo
