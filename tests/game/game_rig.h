#pragma once

#include "game/handheld.h"
#include "tests/support/handheld_fixture.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace brelko::test {

inline const std::string kGot = "Sound/Got.wav";
inline const std::string kMiss = "Sound/Miss.wav";
inline const std::string kMoveup = "Sound/Moveup.wav";
inline const std::string kMovedown = "Sound/Movedown.wav";
inline const std::string kGameover = "Sound/Gameover.wav";

// A handheld with sound on whose game ticks are logged with their virtual time. The random draw gives
// no new item unless a test scripts one, so only the items a test places are on the rows.
struct GameRig : HandheldFixture {
    GameRig() {
        enableSound();
        random.fallback = 1;
        clock.afterFiring = [this](const Timer* fired) {
            if (fired == state.tickTimer.get()) {
                tickTimes.push_back(clock.now());
            }
        };
    }

    // Enters the game's ready mode and lets the ready timer start the game; the first tick is still to
    // come. Returns the moment play began.
    std::int64_t startGame(int mode) {
        enterMode(mode == ModeGameA ? ModeGameAReady : ModeGameBReady);
        clock.advance(1750);
        soundLibrary.calls.clear();
        tickTimes.clear();
        return clock.now();
    }

    // Advances the clock millisecond by millisecond until count more ticks have run.
    void runTicks(std::size_t count) {
        const std::size_t target = tickTimes.size() + count;
        while (tickTimes.size() < target) {
            clock.advance(1);
        }
    }

    // Moves the hero with its direction button and waits out the move's pose.
    void moveHero(int column, int row) {
        const LogicalButton button = row == 1 ? (column == 4 ? LogicalButton::NW : LogicalButton::NE)
                                              : (column == 4 ? LogicalButton::SW : LogicalButton::SE);
        handheld.press(button);
        handheld.release(button);
        clock.advance(70);
    }

    // Puts items (CellItem) into the listed cells of a row and empties its other cells.
    void setRow(int row, std::initializer_list<int> cells) {
        for (int cell = 1; cell <= 10; ++cell) {
            state.itemLanes.at(row, cell) = CellEmpty;
        }
        for (int cell : cells) {
            state.itemLanes.at(row, cell) = CellItem;
        }
    }

    // The cells of a row as text, one character per cell: '.' empty, 'o' item, 'x' caught.
    std::string row(int r) const {
        std::string text;
        for (int cell = 1; cell <= 10; ++cell) {
            const int value = state.itemLanes.at(r, cell);
            text += value == CellEmpty ? '.' : (value == CellItem ? 'o' : 'x');
        }
        return text;
    }

    // The item images of a row as text, one character per cell: '#' lit, '.' dark.
    std::string litRow(int r) const {
        std::string text;
        for (int cell = 1; cell <= 10; ++cell) {
            text += lit(state.segments.tables().itemImages.at(r, cell)) ? '#' : '.';
        }
        return text;
    }

    // True when the hero stands at (column, row) in the pose with every other station's hero dark.
    bool heroAt(int column, int row, int pose) const {
        for (const Station& station : kStations) {
            const StationSegments& at = atStation(station.column, station.row);
            const bool here = station.row == row && station.column == column;
            if (lit(at.hero) != here || lit(at.heroUp) != (here && pose == PoseUp) ||
                lit(at.heroDown) != (here && pose == PoseDown)) {
                return false;
            }
        }
        return true;
    }

    std::vector<std::int64_t> tickTimes;
};

} // namespace brelko::test
