#pragma once
// The clock line's ticker: ticks shortly after each second of the wall
// clock begins, so the line changes when the second changes, not up to a
// second late.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace horlo {

class WallSecondTicker : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch

    explicit WallSecondTicker(QObject* parent = nullptr);
    void Start();
    void Stop();
    bool IsActive() const { return timer_.isActive(); }

    // Replaces the wall clock (tests set the phase with it).
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // Milliseconds the ticker waits from its last start or tick.
    int WaitMs() const { return timer_.interval(); }

signals:
    void tick();

private:
    void Fire();
    void WaitForNext();

    Clock clock_;
    QTimer timer_;
};

}  // namespace horlo
