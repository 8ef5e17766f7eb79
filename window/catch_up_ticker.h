#pragma once
// A ticker that delivers one tick for every whole interval elapsed since it
// was started, on a clock that counts through stalls and sleep. Ticks that
// could not come on time (a stopped process, a sleeping machine, a slow
// handler) are delivered at once, in order, when the event loop runs again,
// so the count of ticks always equals the intervals elapsed and no tick is
// ever early.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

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
    bool IsActive() const { return active_; }

    // Replaces the clock (tests simulate stalls with it).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Delivers every tick that is due by now and waits for the next one.
    void CatchUp();

signals:
    void tick();

private:
    void ScheduleNext();

    int intervalMs_;
    Clock clock_;
    QTimer timer_;
    bool active_ = false;
    std::int64_t startedAt_ = 0;
    std::int64_t delivered_ = 0;
    std::uint64_t generation_ = 0;  // changes on every start and stop
};

}  // namespace horlo
