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
    GameMode CurrentMode = ModeAllSegments;

    // Game state: the CellState of every cell.
    ItemLaneTable<int> ItemLanes;
    // The items on the board, caught ones included.
    int itemsOnBoard() const {
        int n = 0;
        for (const auto& lane : ItemLanes.lanes) {
            for (int cell : lane) {
                n += cell != CellEmpty ? 1 : 0;
            }
        }
        return n;
    }
    int Score = 0;
    int MaxItems = 0;
    int GamePhase = 1;
    int MissStation = 0;
    int HeroColumn = 4;
    int HeroRow = 1;
    bool HeroReady = false;
    int MissCount = 0;
    int MissStep = 0;
    int HiScoreA = 0;
    int HiScoreB = 0;

    // Buttons held and arrows held.
    bool GameAHeld = false;
    bool GameBHeld = false;
    bool TimeHeld = false;
    bool LeftArrowHeld = false;
    bool UpArrowHeld = false;
    bool RightArrowHeld = false;
    bool DownArrowHeld = false;

    // Pause: every timer of the handheld stands still and the game's indicator blinks.
    bool Paused = false;
    // The presses that ended a pause, kept until their release so none of it reaches the game: keys by
    // virtual-key code, mouse presses by button.
    std::vector<int> KeysTakenByResume;
    std::array<bool, 7> ButtonsTakenByResume{};

    // Keys.
    KeyNameList KeyNames;
    KeyBindingTable KeyBindings{};

    // The game's five timers, created disabled at 1 ms, each wired to its handler.
    OwnedTimer Timer_Game_Start;
    OwnedTimer Timer_Game;
    OwnedTimer Timer_Miss;
    OwnedTimer Timer_Game_Over;
    OwnedTimer Timer_Fork;
    // Blinks the game's indicator while paused; not one of the handheld's own timers, so a pause leaves it
    // running.
    OwnedTimer Timer_Pause_Blink;
};

} // namespace brelko
