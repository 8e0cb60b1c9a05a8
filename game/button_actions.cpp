#include "display/stations.h"
#include "game/handheld_routines.h"

namespace brelko {

namespace {

constexpr int kMovePoseMs = 70;

bool inClockOrGameOver(GameMode mode) {
    return (mode >= ModeTime1 && mode <= ModeDate) || mode == ModeGameOver;
}

} // namespace

// Game A and Game B share one press rule: from the all-segments state to TIME 1, from a clock mode or
// game over to the game's ready mode; a repeated press while held only relights the pressed picture.
void HandheldRoutines::gameButtonDown(ImageId pressed, bool& held, GameMode readyMode) {
    face_.setVisible(pressed, true);
    if (held) {
        return;
    }
    held = true;
    if (currentMode == ModeAllSegments) {
        setMode(ModeTime1);
    } else if (inClockOrGameOver(currentMode)) {
        setMode(readyMode);
    }
}

// A release after the ready timer has already fired starts the game held back by the hold; during a pause
// the resume does that.
void HandheldRoutines::gameButtonUp(ImageId pressed, bool& held, GameMode readyMode) {
    face_.setVisible(pressed, false);
    held = false;
    if (!gamePaused && currentMode == readyMode && !readyTimer->enabled()) {
        setMode(playedFrom(readyMode));
    }
}

// A direction press moves the hero to its station when a move is allowed and the hero stands elsewhere.
void HandheldRoutines::directionDown(ImageId pressed, Station station) {
    const int column = station.column;
    const int row = station.row;
    face_.setVisible(pressed, true);
    if (!heroReady || (heroColumn == column && heroRow == row)) {
        return;
    }
    heroColumn = column;
    heroRow = row;
    segments.showHero(column, row, PoseDown);
    heroReady = false;
    movePoseTimer->setInterval(kMovePoseMs);
    movePoseTimer->setEnabled(true);
}

void HandheldRoutines::gameAPressed() {
    gameButtonDown(ImageId::btn_game_a_down, gameAHeld, ModeGameAReady);
}

void HandheldRoutines::gameAReleased() {
    gameButtonUp(ImageId::btn_game_a_down, gameAHeld, ModeGameAReady);
}

void HandheldRoutines::gameBPressed() {
    gameButtonDown(ImageId::btn_game_b_down, gameBHeld, ModeGameBReady);
}

void HandheldRoutines::gameBReleased() {
    gameButtonUp(ImageId::btn_game_b_down, gameBHeld, ModeGameBReady);
}

void HandheldRoutines::timePressed() {
    face_.setVisible(ImageId::btn_time_down, true);
    if (timeHeld) {
        return;
    }
    timeHeld = true;
    if ((currentMode >= ModeAllSegments && currentMode <= ModeDate) || currentMode == ModeGameOver) {
        setMode(nextClockMode(currentMode));
    }
}

void HandheldRoutines::timeReleased() {
    face_.setVisible(ImageId::btn_time_down, false);
    timeHeld = false;
}

void HandheldRoutines::nwPressed() {
    directionDown(ImageId::btn_1_nw_down, kStations[0]);
}

void HandheldRoutines::nwReleased() {
    face_.setVisible(ImageId::btn_1_nw_down, false);
}

void HandheldRoutines::nePressed() {
    directionDown(ImageId::btn_2_ne_down, kStations[1]);
}

void HandheldRoutines::neReleased() {
    face_.setVisible(ImageId::btn_2_ne_down, false);
}

void HandheldRoutines::swPressed() {
    directionDown(ImageId::btn_3_sw_down, kStations[2]);
}

void HandheldRoutines::swReleased() {
    face_.setVisible(ImageId::btn_3_sw_down, false);
}

void HandheldRoutines::sePressed() {
    directionDown(ImageId::btn_4_se_down, kStations[3]);
}

void HandheldRoutines::seReleased() {
    face_.setVisible(ImageId::btn_4_se_down, false);
}

void HandheldRoutines::endMovePose() {
    segments.showHero(heroColumn, heroRow, PoseUp);
    heroReady = true;
    movePoseTimer->setEnabled(false);
}

bool HandheldRoutines::takenByResume(LogicalButton button, bool down) {
    bool& taken = buttonsTakenByResume[static_cast<int>(button)];
    if (taken) {
        taken = down;
        return true;
    }
    if (!gamePaused || !down) {
        return false;
    }
    resume();
    taken = true;
    return true;
}

void HandheldRoutines::press(LogicalButton button) {
    if (takenByResume(button, true)) {
        return;
    }
    switch (button) {
    case LogicalButton::GameA:
        gameAPressed();
        break;
    case LogicalButton::GameB:
        gameBPressed();
        break;
    case LogicalButton::Time:
        timePressed();
        break;
    case LogicalButton::NW:
        nwPressed();
        break;
    case LogicalButton::NE:
        nePressed();
        break;
    case LogicalButton::SW:
        swPressed();
        break;
    case LogicalButton::SE:
        sePressed();
        break;
    }
}

void HandheldRoutines::release(LogicalButton button) {
    if (takenByResume(button, false)) {
        return;
    }
    switch (button) {
    case LogicalButton::GameA:
        gameAReleased();
        break;
    case LogicalButton::GameB:
        gameBReleased();
        break;
    case LogicalButton::Time:
        timeReleased();
        break;
    case LogicalButton::NW:
        nwReleased();
        break;
    case LogicalButton::NE:
        neReleased();
        break;
    case LogicalButton::SW:
        swReleased();
        break;
    case LogicalButton::SE:
        seReleased();
        break;
    }
}

} // namespace brelko
