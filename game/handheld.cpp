#include "game/handheld.h"

namespace brelko {

namespace {

std::unique_ptr<Timer> wiredTimer(TimerFactory& timers, Handheld& handheld, void (Handheld::*handler)()) {
    std::unique_ptr<Timer> timer = timers.createTimer();
    timer->setEnabled(false);
    timer->setInterval(1);
    timer->onTimer = [&handheld, handler] { (handheld.*handler)(); };
    return timer;
}

} // namespace

// The segment tables name images only, so they are built at once, before any skin is laid out.
Handheld::Handheld(Face& face, TimerFactory& timers, Settings& settings, SoundOutput& sound,
                   RandomSource& random, LocalTime& localTime)
    : HandheldState(face), face(face), settings(settings), sound(sound), random(random),
      localTime(localTime) {
    segments.tables().build();
    Timer_Clock = wiredTimer(timers, *this, &Handheld::Timer_ClockTimer);
    Timer_Date = wiredTimer(timers, *this, &Handheld::Timer_DateTimer);
    Timer_Alarm = wiredTimer(timers, *this, &Handheld::Timer_AlarmTimer);
    Timer_Game_Start = wiredTimer(timers, *this, &Handheld::Timer_Game_StartTimer);
    Timer_Game = wiredTimer(timers, *this, &Handheld::Timer_GameTimer);
    Timer_Miss = wiredTimer(timers, *this, &Handheld::Timer_MissTimer);
    Timer_Game_Over = wiredTimer(timers, *this, &Handheld::Timer_Game_OverTimer);
    Timer_Fork = wiredTimer(timers, *this, &Handheld::Timer_ForkTimer);
}

void Handheld::startUp() {
    setUpKeys();
    HiScoreA = settings.read(setting::HiScoreA, HiScoreA);
    HiScoreB = settings.read(setting::HiScoreB, HiScoreB);
    GameAHeld = false;
    GameBHeld = false;
    TimeHeld = false;
    LeftArrowHeld = false;
    UpArrowHeld = false;
    RightArrowHeld = false;
    DownArrowHeld = false;
    HeroReady = false;
    CurrentMode = ModeAllSegments;
}

void Handheld::setMode(GameMode mode) {
    CurrentMode = mode;
    Gam_Set_Mode();
}

void Handheld::resetHighScores() {
    HiScoreA = 0;
    settings.write(setting::HiScoreA, 0);
    HiScoreB = 0;
    settings.write(setting::HiScoreB, 0);
}

} // namespace brelko
