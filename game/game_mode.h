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

enum CellState : int { CellEmpty = 0, CellItem = 1, CellCaught = 2 };

// The seven handheld buttons, in the order of the key bindings and of their stored settings.
enum class LogicalButton : int { GameA = 0, GameB, Time, NW, NE, SW, SE };

} // namespace brelko
