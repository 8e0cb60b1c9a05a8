#pragma once

#include <functional>
#include <memory>

namespace brelko {

// A timer with the desktop timer's rules: created disabled with a 1 ms interval; while enabled it fires
// every interval; setting a different interval restarts the countdown from that moment, setting the same
// interval changes nothing; enabling an enabled timer changes nothing; a disabled timer never fires.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;

    // Called on every firing; the handler may start, stop and re-arm any timer, itself included.
    std::function<void()> onTimer;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

} // namespace brelko
