#include "game/handheld_routines.h"

namespace brelko {

namespace {

std::unique_ptr<Timer> wiredTimer(TimerFactory& timers, HandheldRoutines& handheld,
                                  void (HandheldRoutines::*handler)()) {
    std::unique_ptr<Timer> timer = timers.createTimer();
    timer->setEnabled(false);
    timer->setInterval(1);
    timer->onTimer = [&handheld, handler] { (handheld.*handler)(); };
    return timer;
}

} // namespace

// The segment tables name images only, so they are built at once, before any skin is laid out.
HandheldRoutines::HandheldRoutines(Face& face, TimerFactory& timers, Settings& settings, SoundOutput& sound,
                                   RandomSource& random, LocalTime& localTime)
    : HandheldState(face), face(face), settings(settings), sound(sound), random(random),
      localTime(localTime) {
    segments.tables().build();
    Timer_Clock = wiredTimer(timers, *this, &HandheldRoutines::Timer_ClockTimer);
    Timer_Date = wiredTimer(timers, *this, &HandheldRoutines::Timer_DateTimer);
    Timer_Alarm = wiredTimer(timers, *this, &HandheldRoutines::Timer_AlarmTimer);
    Timer_Game_Start = wiredTimer(timers, *this, &HandheldRoutines::Timer_Game_StartTimer);
    Timer_Game = wiredTimer(timers, *this, &HandheldRoutines::Timer_GameTimer);
    Timer_Miss = wiredTimer(timers, *this, &HandheldRoutines::Timer_MissTimer);
    Timer_Game_Over = wiredTimer(timers, *this, &HandheldRoutines::Timer_Game_OverTimer);
    Timer_Fork = wiredTimer(timers, *this, &HandheldRoutines::Timer_ForkTimer);
}

void HandheldRoutines::startUp() {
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

void HandheldRoutines::setMode(GameMode mode) {
    CurrentMode = mode;
    Gam_Set_Mode();
}

void HandheldRoutines::resetHighScores() {
    HiScoreA = 0;
    settings.write(setting::HiScoreA, 0);
    HiScoreB = 0;
    settings.write(setting::HiScoreB, 0);
}

} // namespace brelko
