#include "host/manual_clock.h"

#include "platform/ruled_timer.h"

#include <algorithm>
#include <functional>

namespace brelko {

// One virtual timer. `due_` is the moment of its next firing; it is only meaningful while the timer
// is armed, and every change that restarts the countdown recomputes it at once, so the clock always reads
// the current schedule and never a stale one.
class ManualClock::ManualTimer : public RuledTimer {
public:
    ManualTimer(ManualClock& clock, std::uint64_t order) : clock_(&clock), order_(order) {
        clock_->timers_.push_back(this);
    }

    ~ManualTimer() override {
        if (clock_ != nullptr) {
            std::erase(clock_->timers_, this);
        }
    }

    std::int64_t due() const { return due_; }
    std::uint64_t order() const { return order_; }

    void fire() {
        due_ += interval();
        // A copy, so a handler that destroys its own timer does not destroy the running handler.
        const std::function<void()> handler = onTimer;
        if (handler) {
            handler();
        }
    }

    void detach() { clock_ = nullptr; }

private:
    void startCountdown(std::int64_t ms) override {
        if (clock_ != nullptr) {
            due_ = clock_->now_ + ms;
        }
    }
    void stopCountdown() override {}
    std::int64_t countdownLeft() const override { return clock_ != nullptr ? due_ - clock_->now_ : 0; }

    ManualClock* clock_;
    std::uint64_t order_;
    std::int64_t due_ = 0;
};

ManualClock::ManualClock() = default;

ManualClock::~ManualClock() {
    for (ManualTimer* timer : timers_) {
        timer->detach();
    }
}

std::unique_ptr<Timer> ManualClock::createTimer() {
    return std::make_unique<ManualTimer>(*this, sequence_++);
}

void ManualClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + std::max<std::int64_t>(ms, 0);
    for (;;) {
        // Every firing may change any timer, so the next one is chosen anew each time.
        ManualTimer* next = nullptr;
        for (ManualTimer* timer : timers_) {
            if (!timer->armed() || timer->due() > end) {
                continue;
            }
            if (next == nullptr || timer->due() < next->due() ||
                (timer->due() == next->due() && timer->order() < next->order())) {
                next = timer;
            }
        }
        if (next == nullptr) {
            break;
        }
        now_ = next->due();
        const Timer* fired = next;
        if (beforeFiring) {
            beforeFiring(fired);
        }
        next->fire();
        if (afterFiring) {
            afterFiring(fired);
        }
    }
    now_ = end;
}

} // namespace brelko
