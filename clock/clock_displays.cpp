#include "clock/clock_displays.h"

namespace brelko {

namespace {

constexpr int kBlinkInterval = 500;

// A two-digit number on positions first and first + 1, the tens left blank when zero.
void showTwoDigits(Segments& segments, int first, int value) {
    if (value >= 10) {
        segments.setDigit(first, value / 10);
    } else {
        segments.clearDigit(first);
    }
    segments.setDigit(first + 1, value % 10);
}

void invertColon(Face& face) {
    face.setVisible(ImageId::im_panel_time_colon, !face.image(ImageId::im_panel_time_colon).visible);
}

void start(Timer& timer) {
    timer.setInterval(1);
    timer.setEnabled(true);
}

} // namespace

ClockDisplays::ClockDisplays(Face& face, Segments& segments, TimerFactory& timers, LocalTime& localTime)
    : face_(face), segments_(segments), localTime_(localTime) {
    Timer_Clock = wiredTimer(timers, [this] { Timer_ClockTimer(); });
    Timer_Date = wiredTimer(timers, [this] { Timer_DateTimer(); });
    Timer_Alarm = wiredTimer(timers, [this] { Timer_AlarmTimer(); });
}

void ClockDisplays::startClock() {
    start(*Timer_Clock);
}

void ClockDisplays::startAlarm() {
    start(*Timer_Alarm);
}

void ClockDisplays::startDate() {
    start(*Timer_Date);
}

void ClockDisplays::stop() {
    Timer_Alarm->setEnabled(false);
    Timer_Clock->setEnabled(false);
    Timer_Date->setEnabled(false);
}

void ClockDisplays::Timer_ClockTimer() {
    const LocalDateTime now = localTime_.now();
    int hour = now.hour;
    const bool afternoon = hour >= 12;
    if (afternoon) {
        hour -= 12;
    }
    face_.setVisible(ImageId::im_panel_time_am, !afternoon);
    face_.setVisible(ImageId::im_panel_time_pm, afternoon);
    if (hour == 0) {
        hour = 12;
    }
    showTwoDigits(segments_, 1, hour);
    segments_.setDigit(3, now.minute / 10);
    segments_.setDigit(4, now.minute % 10);
    invertColon(face_);
    Timer_Clock->setInterval(kBlinkInterval);
}

void ClockDisplays::Timer_AlarmTimer() {
    invertColon(face_);
    Timer_Alarm->setInterval(kBlinkInterval);
}

void ClockDisplays::Timer_DateTimer() {
    const LocalDateTime now = localTime_.now();
    showTwoDigits(segments_, 1, now.month);
    showTwoDigits(segments_, 3, now.day);
    invertColon(face_);
    Timer_Date->setInterval(kBlinkInterval);
}

} // namespace brelko
