#pragma once

#include "display/face.h"
#include "display/segments.h"
#include "game/game_mode.h"
#include "game/key_bindings.h"
#include "platform/timer.h"

#include <memory>

namespace brelko {

// One of the handheld's timers. Reached through a const owner it is const as well, so a read-only view of
// the handheld can see whether a timer runs but cannot start, stop or rewire it.
class OwnedTimer {
public:
    OwnedTimer& operator=(std::unique_ptr<Timer> timer) {
        timer_ = std::move(timer);
        return *this;
    }

    Timer* get() { return timer_.get(); }
    const Timer* get() const { return timer_.get(); }
    Timer* operator->() { return timer_.get(); }
    const Timer* operator->() const { return timer_.get(); }
    Timer& operator*() { return *timer_; }
    const Timer& operator*() const { return *timer_; }

private:
    std::unique_ptr<Timer> timer_;
};

// Everything the handheld remembers between two operations. The handheld keeps it to itself; the shell
// sees it only as a const view.
struct HandheldState {
    explicit HandheldState(Face& face) : segments(face) {}

    Segments segments;

    // Mode machine.
    GameMode CurrentMode = ModeAllSegments;

    // Game state; rows 1..2 and cells 1..10 are used.
    int ItemLanes[3][11]{};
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

    // Keys.
    KeyNameList KeyNames;
    KeyBindingTable KeyBindings{};

    // The eight timers, created disabled at 1 ms, each wired to its handler.
    OwnedTimer Timer_Clock;
    OwnedTimer Timer_Date;
    OwnedTimer Timer_Alarm;
    OwnedTimer Timer_Game_Start;
    OwnedTimer Timer_Game;
    OwnedTimer Timer_Miss;
    OwnedTimer Timer_Game_Over;
    OwnedTimer Timer_Fork;
};

} // namespace brelko
