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
    clockTimer = wiredTimer(timers, [this] { showClock(); });
    dateTimer = wiredTimer(timers, [this] { showDate(); });
    alarmTimer = wiredTimer(timers, [this] { blinkAlarm(); });
}

void ClockDisplays::startClock() {
    start(*clockTimer);
}

void ClockDisplays::startAlarm() {
    start(*alarmTimer);
}

void ClockDisplays::startDate() {
    start(*dateTimer);
}

void ClockDisplays::stop() {
    alarmTimer->setEnabled(false);
    clockTimer->setEnabled(false);
    dateTimer->setEnabled(false);
}

void ClockDisplays::showClock() {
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
    clockTimer->setInterval(kBlinkInterval);
}

void ClockDisplays::blinkAlarm() {
    invertColon(face_);
    alarmTimer->setInterval(kBlinkInterval);
}

void ClockDisplays::showDate() {
    const LocalDateTime now = localTime_.now();
    showTwoDigits(segments_, 1, now.month);
    showTwoDigits(segments_, 3, now.day);
    invertColon(face_);
    dateTimer->setInterval(kBlinkInterval);
}

} // namespace brelko
