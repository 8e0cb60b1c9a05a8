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
    if (CurrentMode == ModeAllSegments) {
        setMode(ModeTime1);
    } else if (inClockOrGameOver(CurrentMode)) {
        setMode(readyMode);
    }
}

// A release after the ready timer has already fired starts the game held back by the hold; during a pause
// the resume does that.
void HandheldRoutines::gameButtonUp(ImageId pressed, bool& held, GameMode readyMode) {
    face_.setVisible(pressed, false);
    held = false;
    if (!Paused && CurrentMode == readyMode && !Timer_Game_Start->enabled()) {
        setMode(playedFrom(readyMode));
    }
}

// A direction press moves the hero to its station when a move is allowed and the hero stands elsewhere.
void HandheldRoutines::directionDown(ImageId pressed, Station station) {
    const int column = station.column;
    const int row = station.row;
    face_.setVisible(pressed, true);
    if (!HeroReady || (HeroColumn == column && HeroRow == row)) {
        return;
    }
    HeroColumn = column;
    HeroRow = row;
    segments.Vid_Show_Hero(column, row, PoseDown);
    HeroReady = false;
    Timer_Fork->setInterval(kMovePoseMs);
    Timer_Fork->setEnabled(true);
}

void HandheldRoutines::Inp_game_a_down() {
    gameButtonDown(ImageId::btn_game_a_down, GameAHeld, ModeGameAReady);
}

void HandheldRoutines::Inp_game_a_up() {
    gameButtonUp(ImageId::btn_game_a_down, GameAHeld, ModeGameAReady);
}

void HandheldRoutines::Inp_game_b_down() {
    gameButtonDown(ImageId::btn_game_b_down, GameBHeld, ModeGameBReady);
}

void HandheldRoutines::Inp_game_b_up() {
    gameButtonUp(ImageId::btn_game_b_down, GameBHeld, ModeGameBReady);
}

void HandheldRoutines::Inp_time_down() {
    face_.setVisible(ImageId::btn_time_down, true);
    if (TimeHeld) {
        return;
    }
    TimeHeld = true;
    if ((CurrentMode >= ModeAllSegments && CurrentMode <= ModeDate) || CurrentMode == ModeGameOver) {
        setMode(nextClockMode(CurrentMode));
    }
}

void HandheldRoutines::Inp_time_up() {
    face_.setVisible(ImageId::btn_time_down, false);
    TimeHeld = false;
}

void HandheldRoutines::Inp_1_nw_down() {
    directionDown(ImageId::btn_1_nw_down, Stations[0]);
}

void HandheldRoutines::Inp_1_nw_up() {
    face_.setVisible(ImageId::btn_1_nw_down, false);
}

void HandheldRoutines::Inp_2_ne_down() {
    directionDown(ImageId::btn_2_ne_down, Stations[1]);
}

void HandheldRoutines::Inp_2_ne_up() {
    face_.setVisible(ImageId::btn_2_ne_down, false);
}

void HandheldRoutines::Inp_3_sw_down() {
    directionDown(ImageId::btn_3_sw_down, Stations[2]);
}

void HandheldRoutines::Inp_3_sw_up() {
    face_.setVisible(ImageId::btn_3_sw_down, false);
}

void HandheldRoutines::Inp_4_se_down() {
    directionDown(ImageId::btn_4_se_down, Stations[3]);
}

void HandheldRoutines::Inp_4_se_up() {
    face_.setVisible(ImageId::btn_4_se_down, false);
}

void HandheldRoutines::Timer_ForkTimer() {
    segments.Vid_Show_Hero(HeroColumn, HeroRow, PoseUp);
    HeroReady = true;
    Timer_Fork->setEnabled(false);
}

bool HandheldRoutines::takenByResume(LogicalButton button, bool down) {
    bool& taken = ButtonsTakenByResume[static_cast<int>(button)];
    if (taken) {
        taken = down;
        return true;
    }
    if (!Paused || !down) {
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
        Inp_game_a_down();
        break;
    case LogicalButton::GameB:
        Inp_game_b_down();
        break;
    case LogicalButton::Time:
        Inp_time_down();
        break;
    case LogicalButton::NW:
        Inp_1_nw_down();
        break;
    case LogicalButton::NE:
        Inp_2_ne_down();
        break;
    case LogicalButton::SW:
        Inp_3_sw_down();
        break;
    case LogicalButton::SE:
        Inp_4_se_down();
        break;
    }
}

void HandheldRoutines::release(LogicalButton button) {
    if (takenByResume(button, false)) {
        return;
    }
    switch (button) {
    case LogicalButton::GameA:
        Inp_game_a_up();
        break;
    case LogicalButton::GameB:
        Inp_game_b_up();
        break;
    case LogicalButton::Time:
        Inp_time_up();
        break;
    case LogicalButton::NW:
        Inp_1_nw_up();
        break;
    case LogicalButton::NE:
        Inp_2_ne_up();
        break;
    case LogicalButton::SW:
        Inp_3_sw_up();
        break;
    case LogicalButton::SE:
        Inp_4_se_up();
        break;
    }
}

} // namespace brelko
