#pragma once
// The countdown's ticker: a Qt timer that wakes the catch-up schedule,
// which decides how many ticks are due (one per whole interval elapsed on a
// clock that counts through stalls and sleep, never early).

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "behaviour/catch_up_schedule.h"

namespace horlo {

class CatchUpTicker : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds

    explicit CatchUpTicker(int intervalMs, QObject* parent = nullptr);

    // Starts from now: the first tick comes one full interval later, also
    // when the ticker was already running.
    void Start();
    void Stop();
    bool IsActive() const { return schedule_.IsActive(); }

    // Replaces the clock (tests simulate stalls with it).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Delivers every tick that is due by now and waits for the next one.
    void CatchUp();

signals:
    void tick();

private:
    void WaitForNext();

    CatchUpSchedule schedule_;
    Clock clock_;
    QTimer timer_;
};

}  // namespace horlo
