/*
 * Chains single-shot waits, each computed from a fresh clock reading, so a late timeout doesn't
 * add up to drift.
 */
#include "window/wall_second_ticker.h"

#include <chrono>

#include "behaviour/wall_second_schedule.h"

namespace horlo {
namespace {

std::int64_t SystemWallMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

WallSecondTicker::WallSecondTicker(QObject* parent) : QObject(parent), clock_(&SystemWallMs)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WallSecondTicker::Fire);
}

void WallSecondTicker::Start() { WaitForNext(); }
void WallSecondTicker::Stop() { timer_.stop(); }

void WallSecondTicker::Fire()
{
    // Re-arm before emitting, so a slot that calls Stop() cancels this wait rather than having it
    // restarted afterwards.
    WaitForNext();
    emit tick();
}

// Starting an active timer replaces its wait, so repeated Start() calls don't double the ticks.
void WallSecondTicker::WaitForNext() { timer_.start(static_cast<int>(WaitForNextWallSecond(clock_()))); }

}  // namespace horlo
