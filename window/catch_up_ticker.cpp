/*
 * Arms a single-shot timer for the wait the schedule gives; its timeout delivers the due ticks as
 * tick signals and arms it again while the schedule says so.
 */
#include "window/catch_up_ticker.h"

#include "window/boot_clock.h"

namespace horlo {

CatchUpTicker::CatchUpTicker(int intervalMs, QObject* parent)
    : QObject(parent), schedule_(intervalMs), clock_(&BootClockMilliseconds)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &CatchUpTicker::CatchUp);
}

void CatchUpTicker::Start()
{
    // The schedule starts first, since WaitForNext takes the timer's wait from it.
    schedule_.Start(clock_());
    WaitForNext();
}

void CatchUpTicker::Stop()
{
    schedule_.Stop();
    timer_.stop();
}

void CatchUpTicker::CatchUp()
{
    if (schedule_.DeliverDue(clock_(), [this] { emit tick(); }))
        WaitForNext();
}

void CatchUpTicker::WaitForNext() { timer_.start(static_cast<int>(schedule_.WaitMs(clock_()))); }

}  // namespace horlo
