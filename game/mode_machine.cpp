#include "game/handheld_routines.h"

#include <algorithm>

namespace brelko {

namespace {

constexpr int kReadyMs = 1750;

void startTimer(Timer& timer, int ms) {
    timer.setInterval(ms);
    timer.setEnabled(true);
}

} // namespace

void HandheldRoutines::runModeEntry() {
    switch (currentMode) {
    case ModeAllSegments:
        segments.showAll(true);
        break;
    case ModeTime1:
        stopAllTimers();
        segments.showAll(false);
        face_.setVisible(ImageId::im_panel_time_1, true);
        clockDisplays.startClock();
        break;
    case ModeTime2:
        // The clock timer started in TIME 1 keeps running and drawing the time.
        face_.setVisible(ImageId::im_panel_time_1, false);
        face_.setVisible(ImageId::im_panel_time_2, true);
        break;
    case ModeAlarm:
        stopAllTimers();
        segments.showAll(false);
        face_.setVisible(ImageId::im_panel_alarm, true);
        segments.setDigit(1, 1);
        segments.setDigit(2, 2);
        segments.setDigit(3, 0);
        segments.setDigit(4, 0);
        face_.setVisible(ImageId::im_panel_time_am, true);
        clockDisplays.startAlarm();
        break;
    case ModeChrono:
        // The chronograph shows 00:00 and does not run.
        stopAllTimers();
        segments.showAll(false);
        face_.setVisible(ImageId::im_panel_chrono, true);
        face_.setVisible(ImageId::im_panel_time_colon, true);
        for (int position = 1; position <= 4; ++position) {
            segments.setDigit(position, 0);
        }
        break;
    case ModeDate:
        stopAllTimers();
        segments.showAll(false);
        face_.setVisible(ImageId::im_panel_date, true);
        clockDisplays.startDate();
        break;
    case ModeGameAReady:
    case ModeGameBReady: {
        const bool gameA = currentMode == ModeGameAReady;
        stopAllTimers();
        segments.showAll(false);
        face_.setVisible(gameA ? ImageId::im_panel_game_a : ImageId::im_panel_game_b, true);
        // Another run sharing the settings may have stored a higher score since.
        int& best = gameA ? hiScoreA : hiScoreB;
        best = std::max(best, settings_.read(gameA ? setting::HiScoreA : setting::HiScoreB, best));
        segments.showScore(best, true);
        heroColumn = 4;
        heroRow = 1;
        segments.showHero(heroColumn, heroRow, PoseUp);
        sound_.playSample(SampleStart);
        startTimer(*readyTimer, kReadyMs);
        break;
    }
    case ModeGameA:
    case ModeGameB:
        // The ready mode's indicator and hero stay lit; no timer is stopped.
        startGame();
        break;
    default:
        // Game over leaves the last picture of the game on the LCD.
        break;
    }
}

void HandheldRoutines::stopAllTimers() {
    clockDisplays.stop();
    movePoseTimer->setEnabled(false);
    tickTimer->setEnabled(false);
    gameOverTimer->setEnabled(false);
    readyTimer->setEnabled(false);
    missTimer->setEnabled(false);
}

void HandheldRoutines::readyEnded() {
    if ((currentMode == ModeGameAReady && !gameAHeld) || (currentMode == ModeGameBReady && !gameBHeld)) {
        setMode(playedFrom(currentMode));
    }
    readyTimer->setEnabled(false);
}

} // namespace brelko
