#pragma once

#include "platform/timer.h"

namespace brelko {

// Real timers on Qt's event loop, with precise timing so game rhythms keep to the millisecond.
class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer() override;
};

} // namespace brelko
