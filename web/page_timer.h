#pragma once

#include "platform/timer.h"

#include <vector>

namespace brelko {

class PageTimer;

// Timers on the browser's clock with the desktop timer's rules. Each firing is planned from the moment
// the previous one was due, so a rhythm keeps its period; a timer the browser held back (a hidden tab)
// fires once on its return and plans on from then. A paused timer keeps the rest of its countdown.
class PageTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer() override;

    // Fires at once, in the order they were due, the timers whose firing the browser held back.
    void catchUp();

private:
    friend class PageTimer;
    std::vector<PageTimer*> timers_;
};

} // namespace brelko
