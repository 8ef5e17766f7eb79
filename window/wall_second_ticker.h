#pragma once
// Ticks shortly after each second of the wall clock begins, so a clock line
// updated on its ticks changes when the second changes, not up to a second
// late.

#include <QObject>
#include <QTimer>

namespace horlo {

class WallSecondTicker : public QObject {
    Q_OBJECT
public:
    explicit WallSecondTicker(QObject* parent = nullptr);
    void Start();
    void Stop();
    bool IsActive() const { return timer_.isActive(); }

signals:
    void tick();

private:
    void Fire();
    void ScheduleNext();

    QTimer timer_;
};

}  // namespace horlo
