#pragma once

#include "display/face.h"
#include "display/segments.h"
#include "platform/local_time.h"
#include "platform/owned_timer.h"

namespace brelko {

// The clock, alarm and date displays. Each runs on its own timer: started at 1 ms, its handler draws the
// display, inverts the colon and re-arms the timer at half a second, so the colon blinks once a second.
class ClockDisplays {
public:
    ClockDisplays(Face& face, Segments& segments, TimerFactory& timers, LocalTime& localTime);

    // The current time in 12-hour form with AM or PM.
    void startClock();
    // 12:00 AM stays as the mode drew it; only the colon blinks.
    void startAlarm();
    // The month and the day.
    void startDate();
    // Stops the alarm, clock and date timers, in that order.
    void stop();

    void showClock();
    void blinkAlarm();
    void showDate();

    OwnedTimer clockTimer;
    OwnedTimer dateTimer;
    OwnedTimer alarmTimer;

private:
    Face& face_;
    Segments& segments_;
    LocalTime& localTime_;
};

} // namespace brelko
