#include "platform/manual_clock.h"

#include <algorithm>
#include <functional>

namespace brelko {

// One virtual timer. `due_` is the moment of its next firing; it is only meaningful while the timer
// is enabled with a positive interval and not paused, and it is recomputed at once by every change that
// restarts the countdown, so the clock always reads the current schedule and never a stale one.
class ManualClock::ManualTimer : public Timer {
public:
    ManualTimer(ManualClock& clock, std::uint64_t order) : clock_(&clock), order_(order) {
        clock_->timers_.push_back(this);
    }

    ~ManualTimer() override {
        if (clock_ != nullptr) {
            std::erase(clock_->timers_, this);
        }
    }

    void setInterval(int ms) override {
        if (ms == interval_) {
            return;
        }
        interval_ = ms;
        restart();
    }
    int interval() const override { return interval_; }

    void setEnabled(bool enabled) override {
        if (enabled == enabled_) {
            return;
        }
        enabled_ = enabled;
        restart();
    }
    bool enabled() const override { return enabled_; }

    void setPaused(bool paused) override {
        if (paused == paused_ || clock_ == nullptr) {
            return;
        }
        paused_ = paused;
        if (paused_) {
            left_ = due_ - clock_->now_;
        } else {
            due_ = clock_->now_ + left_;
        }
    }
    bool paused() const override { return paused_; }

    // A timer with an interval of 0 or less never fires, like the desktop timer it stands in for.
    bool armed() const { return enabled_ && interval_ > 0 && !paused_; }
    std::int64_t due() const { return due_; }
    std::uint64_t order() const { return order_; }

    void fire() {
        due_ += interval_;
        // A copy, so a handler that destroys its own timer does not destroy the running handler.
        const std::function<void()> handler = onTimer;
        if (handler) {
            handler();
        }
    }

    void detach() { clock_ = nullptr; }

private:
    // While paused the countdown starts again at the resume.
    void restart() {
        if (paused_) {
            left_ = interval_;
        } else if (clock_ != nullptr) {
            due_ = clock_->now_ + interval_;
        }
    }

    ManualClock* clock_;
    std::uint64_t order_;
    int interval_ = 1;
    bool enabled_ = false;
    bool paused_ = false;
    std::int64_t due_ = 0;
    // The time to the next firing, kept while paused.
    std::int64_t left_ = 0;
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
