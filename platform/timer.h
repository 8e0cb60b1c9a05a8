#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace brelko {

// All a timer is, for a saved game: its interval, whether it is enabled and paused, and the milliseconds
// to its next firing (the whole interval while no countdown runs).
struct TimerState {
    int interval = 1;
    bool enabled = false;
    bool paused = false;
    std::int64_t left = 1;
    bool operator==(const TimerState&) const = default;
};

// A timer with the desktop timer's rules: created disabled with a 1 ms interval; while enabled it fires
// every interval; setting a different interval restarts the countdown from that moment, setting the same
// interval changes nothing; enabling an enabled timer changes nothing; a disabled timer never fires.
//
// A paused timer keeps its interval and its enabled state but does not fire; once resumed it fires after
// exactly the time it had left at the pause, then every interval again. A change that restarts the
// countdown while paused (a different interval, enabling) gives it the whole interval from the resume.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual bool paused() const = 0;

    // The state as it is now, and a state taken back: the countdown goes on with the time it had left.
    virtual TimerState saved() const = 0;
    virtual void restore(const TimerState& state) = 0;

    // Called on every firing; the handler may start, stop and re-arm any timer, itself included.
    std::function<void()> onTimer;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

} // namespace brelko
