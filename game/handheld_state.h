#pragma once

#include "clock/clock_displays.h"
#include "display/face.h"
#include "display/item_lanes.h"
#include "display/segments.h"
#include "game/game_mode.h"
#include "game/key_bindings.h"
#include "platform/owned_timer.h"

#include <array>
#include <vector>

namespace brelko {

// Everything the handheld remembers between two operations. The handheld keeps it to itself; the shell
// sees it only as a const view.
struct HandheldState {
    HandheldState(Face& face, TimerFactory& timers, LocalTime& localTime)
        : segments(face), clockDisplays(face, segments, timers, localTime) {}

    Segments segments;
    // The clock, alarm and date displays with their three timers.
    ClockDisplays clockDisplays;

    // Mode machine.
    GameMode currentMode = ModeAllSegments;

    // Game state: the CellState of every cell.
    ItemLaneTable<int> itemLanes;
    // The items on the board, caught ones included.
    int itemsOnBoard() const {
        int n = 0;
        for (const auto& lane : itemLanes.lanes) {
            for (int cell : lane) {
                n += cell != CellEmpty ? 1 : 0;
            }
        }
        return n;
    }
    int score = 0;
    int maxItems = 0;
    int gamePhase = 1;
    int missStation = 0;
    int heroColumn = 4;
    int heroRow = 1;
    bool heroReady = false;
    int missCount = 0;
    int missStep = 0;
    int hiScoreA = 0;
    int hiScoreB = 0;

    // Buttons held and arrows held.
    bool gameAHeld = false;
    bool gameBHeld = false;
    bool timeHeld = false;
    bool leftArrowHeld = false;
    bool upArrowHeld = false;
    bool rightArrowHeld = false;
    bool downArrowHeld = false;

    // Pause: every timer of the handheld stands still and the game's indicator blinks.
    bool gamePaused = false;
    // The presses that ended a pause, kept until their release so none of it reaches the game: keys by
    // virtual-key code, mouse presses by button.
    std::vector<int> keysTakenByResume;
    std::array<bool, 7> buttonsTakenByResume{};

    // Keys.
    KeyNameList keyNames;
    KeyBindingTable bindingTable{};

    // The game's five timers, created disabled at 1 ms, each wired to its handler.
    OwnedTimer readyTimer;
    OwnedTimer tickTimer;
    OwnedTimer missTimer;
    OwnedTimer gameOverTimer;
    OwnedTimer movePoseTimer;
    // Blinks the game's indicator while paused; not one of the handheld's own timers, so a pause leaves it
    // running.
    OwnedTimer pauseBlinkTimer;
};

} // namespace brelko
