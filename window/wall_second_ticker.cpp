#include "window/wall_second_ticker.h"

#include <chrono>

namespace horlo {
namespace {

// Aim a little past the boundary: a timer may fire a hair early, and the
// text read then must already show the new second.
constexpr int kPastBoundaryMs = 3;

}  // namespace

WallSecondTicker::WallSecondTicker(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WallSecondTicker::Fire);
}

void WallSecondTicker::Start() { ScheduleNext(); }
void WallSecondTicker::Stop() { timer_.stop(); }

void WallSecondTicker::Fire()
{
    ScheduleNext();
    emit tick();
}

void WallSecondTicker::ScheduleNext()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto intoSecond = duration_cast<milliseconds>(now - floor<seconds>(now)).count();
    timer_.start(static_cast<int>(1000 - intoSecond + kPastBoundaryMs));
}

}  // namespace horlo
