#include "game/handheld_routines.h"

namespace brelko {

// The segment tables name images only, so they are built at once, before any skin is laid out.
HandheldRoutines::HandheldRoutines(Face& face, TimerFactory& timers, Settings& settings, SoundOutput& sound,
                                   RandomSource& random, LocalTime& localTime)
    : HandheldState(face, timers, localTime), face_(face), settings_(settings), sound_(sound),
      random_(random) {
    segments.tables().build();
    Timer_Game_Start = wiredTimer(timers, [this] { Timer_Game_StartTimer(); });
    Timer_Game = wiredTimer(timers, [this] { Timer_GameTimer(); });
    Timer_Miss = wiredTimer(timers, [this] { Timer_MissTimer(); });
    Timer_Game_Over = wiredTimer(timers, [this] { Timer_Game_OverTimer(); });
    Timer_Fork = wiredTimer(timers, [this] { Timer_ForkTimer(); });
    Timer_Pause_Blink = wiredTimer(timers, [this] { Timer_Pause_BlinkTimer(); });
}

void HandheldRoutines::startUp() {
    setUpKeys();
    HiScoreA = settings_.read(setting::HiScoreA, HiScoreA);
    HiScoreB = settings_.read(setting::HiScoreB, HiScoreB);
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
    resume();
    CurrentMode = mode;
    Gam_Set_Mode();
}

void HandheldRoutines::resetHighScores() {
    HiScoreA = 0;
    settings_.replace(setting::HiScoreA, 0);
    HiScoreB = 0;
    settings_.replace(setting::HiScoreB, 0);
}

} // namespace brelko
