#pragma once

#include "platform/timer.h"

#include <functional>
#include <memory>

namespace brelko {

// A timer one object owns and wires to one of its handlers. Reached through a const owner it is const as
// well, so a read-only view of the owner can see whether a timer runs but cannot start, stop or rewire it.
class OwnedTimer {
public:
    OwnedTimer& operator=(std::unique_ptr<Timer> timer) {
        timer_ = std::move(timer);
        return *this;
    }

    Timer* get() { return timer_.get(); }
    const Timer* get() const { return timer_.get(); }
    Timer* operator->() { return timer_.get(); }
    const Timer* operator->() const { return timer_.get(); }
    Timer& operator*() { return *timer_; }
    const Timer& operator*() const { return *timer_; }

private:
    std::unique_ptr<Timer> timer_;
};

// A new timer, disabled at 1 ms, that calls handler on every firing.
inline std::unique_ptr<Timer> wiredTimer(TimerFactory& timers, std::function<void()> handler) {
    std::unique_ptr<Timer> timer = timers.createTimer();
    timer->setEnabled(false);
    timer->setInterval(1);
    timer->onTimer = std::move(handler);
    return timer;
}

} // namespace brelko
