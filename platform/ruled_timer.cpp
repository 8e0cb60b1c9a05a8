#include "platform/ruled_timer.h"

namespace brelko {

void RuledTimer::setInterval(int ms) {
    if (ms == interval_) {
        return;
    }
    interval_ = ms;
    restart();
}

void RuledTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    restart();
}

void RuledTimer::setPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    if (paused) {
        left_ = armed() ? countdownLeft() : interval_;
        stopCountdown();
        paused_ = true;
    } else {
        paused_ = false;
        if (armed()) {
            startCountdown(left_);
        }
    }
}

TimerState RuledTimer::saved() const {
    const std::int64_t left = paused_ ? left_ : (armed() ? countdownLeft() : interval_);
    return {interval_, enabled_, paused_, left};
}

void RuledTimer::restore(const TimerState& state) {
    stopCountdown();
    interval_ = state.interval;
    enabled_ = state.enabled;
    paused_ = state.paused;
    left_ = state.left;
    if (armed()) {
        startCountdown(left_);
    }
}

// The whole interval from now; while paused, from the resume.
void RuledTimer::restart() {
    stopCountdown();
    if (paused_) {
        left_ = interval_;
    } else if (armed()) {
        startCountdown(interval_);
    }
}

} // namespace brelko
