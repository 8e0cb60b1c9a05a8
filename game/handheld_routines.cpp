#include "game/handheld_routines.h"

#include <algorithm>

namespace brelko {

// The segment tables name images only, so they are built at once, before any skin is laid out.
HandheldRoutines::HandheldRoutines(Face& face, TimerFactory& timers, Settings& settings, SoundOutput& sound,
                                   RandomSource& random, LocalTime& localTime)
    : HandheldState(face, timers, localTime), face_(face), settings_(settings), sound_(sound),
      random_(random) {
    segments.tables().build();
    readyTimer = wiredTimer(timers, [this] { readyEnded(); });
    tickTimer = wiredTimer(timers, [this] { gameTick(); });
    missTimer = wiredTimer(timers, [this] { nextMissStep(); });
    gameOverTimer = wiredTimer(timers, [this] { nextGameOverStep(); });
    movePoseTimer = wiredTimer(timers, [this] { endMovePose(); });
    pauseBlinkTimer = wiredTimer(timers, [this] { blinkPausedIndicator(); });
}

void HandheldRoutines::startUp() {
    setUpKeys();
    hiScoreA = settings_.read(setting::HiScoreA, hiScoreA);
    hiScoreB = settings_.read(setting::HiScoreB, hiScoreB);
    gameAHeld = false;
    gameBHeld = false;
    timeHeld = false;
    leftArrowHeld = false;
    upArrowHeld = false;
    rightArrowHeld = false;
    downArrowHeld = false;
    heroReady = false;
    currentMode = ModeAllSegments;
}

void HandheldRoutines::setMode(GameMode mode) {
    resume();
    currentMode = mode;
    runModeEntry();
}

void HandheldRoutines::resetHighScores() {
    hiScoreA = 0;
    settings_.replace(setting::HiScoreA, 0);
    hiScoreB = 0;
    settings_.replace(setting::HiScoreB, 0);
}

void HandheldRoutines::restoreHighScores(int gameA, int gameB) {
    hiScoreA = std::max(hiScoreA, gameA);
    settings_.replace(setting::HiScoreA, hiScoreA);
    hiScoreB = std::max(hiScoreB, gameB);
    settings_.replace(setting::HiScoreB, hiScoreB);
}

} // namespace brelko
