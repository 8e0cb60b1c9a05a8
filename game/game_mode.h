#pragma once

namespace brelko {

enum GameMode : int {
    ModeAllSegments = 0,
    ModeTime1 = 1,
    ModeTime2 = 2,
    ModeAlarm = 3,
    ModeChrono = 4,
    ModeDate = 5,
    ModeGameAReady = 6,
    ModeGameBReady = 7,
    ModeGameA = 8,
    ModeGameB = 9,
    ModeGameOver = 10,
};

// The game a ready mode leads to.
constexpr GameMode playedFrom(GameMode ready) {
    return ready == ModeGameAReady ? ModeGameA : ModeGameB;
}

// The mode the Time button leads to: the all-segments state, every clock mode and game over go on to
// the next clock mode, from the date back to TIME 1.
constexpr GameMode nextClockMode(GameMode mode) {
    return mode >= ModeAllSegments && mode < ModeDate ? static_cast<GameMode>(mode + 1) : ModeTime1;
}

// A game runs from its ready mode to its game over; only then can it pause.
constexpr bool inRunningGame(GameMode mode) {
    return mode >= ModeGameAReady && mode <= ModeGameB;
}

enum CellState : int { CellEmpty = 0, CellItem = 1, CellCaught = 2 };

// The seven handheld buttons, in the order of the key bindings and of their stored settings.
enum class LogicalButton : int { GameA = 0, GameB, Time, NW, NE, SW, SE };

} // namespace brelko
