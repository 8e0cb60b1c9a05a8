#pragma once

#include "platform/timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brelko {

// Time advanced by its owner: timers made here fire only when the clock is advanced, in time order, one
// handler at a time. The tests run the handheld on it, and a front end that is handed each frame's time
// (the libretro core) advances it by that time. A timer at 1 ms fires at the next pass, that is at the next
// millisecond.
class ManualClock : public TimerFactory {
public:
    ManualClock();
    ~ManualClock() override;

    std::unique_ptr<Timer> createTimer() override;

    // Milliseconds since the clock was made.
    std::int64_t now() const { return now_; }

    // Runs every firing due up to now() + ms, in time order (creation order breaks ties), then leaves
    // now() at the end of the span.
    void advance(std::int64_t ms);

    // Called around every firing with the timer that fires, so a test can watch a timer without
    // rewiring its handler. The timer is given by its address only, for comparing: the handler may
    // have destroyed it by the time afterFiring runs.
    std::function<void(const Timer*)> beforeFiring;
    std::function<void(const Timer*)> afterFiring;

private:
    class ManualTimer;
    friend class ManualTimer;

    std::int64_t now_ = 0;
    std::uint64_t sequence_ = 0;
    std::vector<ManualTimer*> timers_;
};

} // namespace brelko
