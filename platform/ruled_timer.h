#pragma once

#include "platform/timer.h"

#include <cstdint>

namespace brelko {

// The desktop timer's rules (see Timer) over a countdown its host runs: a change that restarts the
// countdown starts the whole interval from now, or from the resume while paused; a pause keeps the rest
// of the countdown and the resume runs that rest. How the firings after the first one follow is the
// host's: every interval from then on.
class RuledTimer : public Timer {
public:
    void setInterval(int ms) final;
    int interval() const final { return interval_; }
    void setEnabled(bool enabled) final;
    bool enabled() const final { return enabled_; }
    void setPaused(bool paused) final;
    bool paused() const final { return paused_; }
    TimerState saved() const final;
    void restore(const TimerState& state) final;

    // The countdown runs: enabled with a positive interval and not paused. A timer whose interval is 0 or
    // less stays enabled without ever firing.
    bool armed() const { return enabled_ && interval_ > 0 && !paused_; }

private:
    // Starts a countdown of ms from now in place of any running one.
    virtual void startCountdown(std::int64_t ms) = 0;
    // Stops the running countdown, if there is one.
    virtual void stopCountdown() = 0;
    // The milliseconds left of the running countdown.
    virtual std::int64_t countdownLeft() const = 0;

    void restart();

    int interval_ = 1;
    bool enabled_ = false;
    bool paused_ = false;
    // The time to the next firing, kept while paused.
    std::int64_t left_ = 0;
};

} // namespace brelko
