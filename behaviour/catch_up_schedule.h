#pragma once
// When a catch-up ticker ticks: one tick for every whole interval elapsed
// since it was started, on a clock that counts through stalls and sleep.
// Ticks that could not come on time (a stopped process, a sleeping machine,
// a slow handler) are all due at once when the program runs again, so the
// count of ticks always equals the intervals elapsed and no tick is ever
// early. The toolkit's timer only wakes the ticker up; this decides.

#include <cstdint>

namespace horlo {

class CatchUpSchedule {
public:
    explicit CatchUpSchedule(std::int64_t intervalMs) : intervalMs_(intervalMs) {}

    // Starts from now: the first tick is due one full interval later, also
    // when the ticker was already running.
    void Start(std::int64_t nowMs);
    void Stop();
    bool IsActive() const { return active_; }
    std::int64_t IntervalMs() const { return intervalMs_; }

    // Delivers, in order, every tick due by now. onTick may stop or restart
    // the ticker, or run a nested event loop that comes back here; the
    // delivery then lets go. Returns whether the caller should wait for the
    // next tick, that is whether no handler restarted or stopped it.
    template <typename OnTick>
    bool DeliverDue(std::int64_t nowMs, OnTick&& onTick)
    {
        if (!active_)
            return false;
        const std::uint64_t generation = generation_;
        const std::int64_t due = (nowMs - startedAt_) / intervalMs_;
        while (generation == generation_ && delivered_ < due) {
            ++delivered_;
            onTick();
        }
        return generation == generation_;
    }

    // Milliseconds from now until the next tick is due, 0 to one interval.
    std::int64_t WaitMs(std::int64_t nowMs) const;

private:
    std::int64_t intervalMs_;
    bool active_ = false;
    std::int64_t startedAt_ = 0;
    std::int64_t delivered_ = 0;
    std::uint64_t generation_ = 0;  // changes on every start and stop
};

}  // namespace horlo
